#pragma once
// Paints what a picture box keeps (its operations) and the named pictures of the designs.

#include <QFont>
#include <QPointF>
#include <QRectF>
#include <string>
#include <vector>

#include "model/drawing.h"

class QPainter;

namespace gui {

// A picture's own units laid over a rectangle of pixels. A negative extent flips that axis.
struct ScaleMap {
  QRectF pixels;
  model::Scale units;  // width and height never 0
  QPointF toPixels(double x, double y) const;
  QPointF toUnits(QPointF p) const;
  double pixelsPerUnitX() const;
};

// An extent of 0 means twips of the box (15 to a pixel).
ScaleMap scaleMap(const model::Scale& scale, const QRectF& pixels);

void paintOps(QPainter& p, const std::vector<model::DrawOp>& ops, const ScaleMap& map,
              const QFont& font);

// A picture of the library stretched over `target`; nothing when the name is unknown.
void paintLibraryPicture(QPainter& p, const std::string& name, const QRectF& target,
                         const QFont& font);

}  // namespace gui
