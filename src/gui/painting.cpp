/*
 * Replays a list of recorded drawing operations through a QPainter, with a ScaleMap turning their
 * units into pixels. Operations are painted in list order, so later ones cover earlier ones. A
 * Paint operation recurses: it can draw a library picture and then a nested list, both clipped to
 * its destination rectangle. Library pictures come back through paintOps with a map of their own.
 */
#include "gui/painting.h"

#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <numbers>

#include "gui/text.h"

namespace gui {

namespace {

// Far beyond any screen, but well inside what the raster engine takes without overflowing.
constexpr double kFar = 1e6;

// A very small unit extent can blow an ordinary coordinate up to a huge one. Each axis is limited
// by itself.
double clampFar(double v) { return std::clamp(v, -kFar, kFar); }

}  // namespace

// With units 1500 wide laid over 100 pixels, x = 750 lands on pixel 50. With top 10 and height -10
// over 100 pixels, y = 10 maps to 0 and y = 0 to 100, so the axis points up.
QPointF ScaleMap::toPixels(double x, double y) const {
  return {clampFar(pixels.x() + (x - units.left) * pixels.width() / units.width),
          clampFar(pixels.y() + (y - units.top) * pixels.height() / units.height)};
}

// Inverse of toPixels, without its limit. A box without width or height counts as one pixel, which
// keeps the division defined.
QPointF ScaleMap::toUnits(QPointF p) const {
  double w = pixels.width() > 0 ? pixels.width() : 1;
  double h = pixels.height() > 0 ? pixels.height() : 1;
  return {units.left + (p.x() - pixels.x()) * units.width / w,
          units.top + (p.y() - pixels.y()) * units.height / h};
}

double ScaleMap::pixelsPerUnitX() const { return std::abs(pixels.width() / units.width); }

// A 200 by 100 pixel box without a scale gets 3000 by 1500 units. The minimum of one pixel keeps
// the extents above 0 even for an empty box, as toPixels divides by them.
ScaleMap scaleMap(const model::Scale& scale, const QRectF& pixels) {
  if (scale.width == 0 || scale.height == 0)
    return {pixels,
            {0, 0, std::max(pixels.width(), 1.0) * 15, std::max(pixels.height(), 1.0) * 15}};
  return {pixels, scale};
}

void paintOps(QPainter& p, const std::vector<model::DrawOp>& ops, const ScaleMap& map,
              const QFont& font) {
  using T = model::DrawOp::Type;
  // drawArc counts in sixteenths of a degree, so pi / 2 becomes 90 * 16 = 1440.
  constexpr double kDegrees16 = 180.0 / std::numbers::pi * 16;
  for (const auto& op : ops) {
    const QColor colour = toQColor(op.color, Qt::black);
    QPen pen(colour, 0);  // cosmetic: one pixel whatever the scale
    switch (op.type) {
      case T::Line:
        p.setPen(pen);
        p.drawLine(map.toPixels(op.x1, op.y1), map.toPixels(op.x2, op.y2));
        break;
      case T::Box:
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        // The two corners may come in either order, and a negative extent swaps them too;
        // normalized() makes width and height positive.
        p.drawRect(QRectF(map.toPixels(op.x1, op.y1), map.toPixels(op.x2, op.y2)).normalized());
        break;
      case T::FilledBox:
        p.fillRect(QRectF(map.toPixels(op.x1, op.y1), map.toPixels(op.x2, op.y2)).normalized(),
                   colour);
        break;
      case T::Circle: {
        const QPointF c = map.toPixels(op.x1, op.y1);
        // x2 holds the radius here. The horizontal scale serves both directions, so a circle stays
        // round when the axes are scaled differently.
        const double r = std::min(std::abs(op.x2) * map.pixelsPerUnitX(), kFar);
        const QRectF box(c.x() - r, c.y() - r, 2 * r, 2 * r);
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        if (!op.arc) {
          p.drawEllipse(box);
          break;
        }
        // Angles run counter-clockwise from the right as seen on the screen; an end below the
        // start goes on through 0.
        const double start = std::abs(op.start), end = std::abs(op.end);
        // From 3/2 pi to 1/2 pi the difference is -pi, and a full turn added gives pi: the half
        // circle from the bottom through the right to the top. Equal ends give a whole circle.
        double span = end - start;
        if (span <= 0) span += 2 * std::numbers::pi;
        p.drawArc(box, int(std::lround(start * kDegrees16)), int(std::lround(span * kDegrees16)));
        break;
      }
      case T::Text: {
        QFont f = font;
        if (op.fontSize > 0) f.setPointSizeF(op.fontSize);
        p.setFont(f);
        p.setPen(colour);
        const QPointF at = map.toPixels(op.x1, op.y1);  // top left corner of the text
        // drawText places the baseline, so the ascent is added to bring the top of the text to the
        // given point.
        p.drawText(QPointF(at.x(), at.y() + QFontMetricsF(f).ascent()), qs(op.text));
        break;
      }
      // Unlike in a box, x2 and y2 are a width and a height here, not a second corner.
      case T::Paint: {
        const QRectF dest =
            QRectF(map.toPixels(op.x1, op.y1), map.toPixels(op.x1 + op.x2, op.y1 + op.y2))
                .normalized();
        p.save();
        // Intersecting keeps a nested Paint inside the area of the one around it; restore() then
        // brings back the outer clip.
        p.setClipRect(dest, Qt::IntersectClip);
        if (!op.text.empty()) paintLibraryPicture(p, op.text, dest, font);
        if (op.srcWidth != 0 && op.srcHeight != 0)
          paintOps(p, op.painted,
                   ScaleMap{dest, {op.srcLeft, op.srcTop, op.srcWidth, op.srcHeight}}, font);
        p.restore();
        break;
      }
    }
  }
}

void paintLibraryPicture(QPainter& p, const std::string& name, const QRectF& target,
                         const QFont& font) {
  if (name.empty()) return;
  const model::Drawing* d = model::PictureLibrary::instance().find(name);
  if (!d) return;
  // A picture without a scale of its own is drawn in twips at its natural size.
  ScaleMap map = d->scale.width != 0 && d->scale.height != 0 ? ScaleMap{target, d->scale}
                                                             : scaleMap({}, target);
  paintOps(p, d->ops, map, font);
}

}  // namespace gui
