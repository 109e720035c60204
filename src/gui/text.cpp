/*
 * Converts the model's captions, colours and font descriptions into what Qt widgets and painters
 * take. The helpers keep no state between calls; scheme colours are read from the application's
 * current palette. Text for right-to-left display depends on hasArabicScript, which isolateNumbers
 * consults before it changes anything.
 */
#include "gui/text.h"

#include <QApplication>
#include <QPalette>
#include <QRegularExpression>

namespace gui {

// Drops the access key marks: "&Save && exit" becomes "Save & exit". A single & at the very end
// disappears as well.
QString labelText(const std::string& caption) {
  const QString in = qs(caption);
  QString out;
  out.reserve(in.size());
  for (qsizetype i = 0; i < in.size(); ++i) {
    if (in[i] == u'&') {
      if (i + 1 < in.size() && in[i + 1] == u'&') {
        out += u'&';
        // Steps over the second & of the pair, so that "&&&&" gives two and not three.
        ++i;
      }
      continue;
    }
    out += in[i];
  }
  return out;
}

// The offset from A or a picks the letter: S is at 18, which holds Σ. Digits, signs and other
// letters stay as they are.
QString symbolText(const QString& text) {
  // Positions 0x41-0x5A and 0x61-0x7A of the Symbol font.
  static const char16_t upper[] = u"ΑΒΧΔΕΦΓΗΙϑΚΛΜΝΟΠΘΡΣΤΥςΩΞΨΖ";
  static const char16_t lower[] = u"αβχδεφγηιϕκλμνοπθρστυϖωξψζ";
  QString out = text;
  for (QChar& ch : out) {
    char16_t u = ch.unicode();
    if (u >= u'A' && u <= u'Z')
      ch = QChar(upper[u - u'A']);
    else if (u >= u'a' && u <= u'z')
      ch = QChar(lower[u - u'a']);
  }
  return out;
}

// Covers the Arabic blocks, including the presentation forms, which hold ready-joined letter
// shapes. The test is per UTF-16 unit.
bool hasArabicScript(const QString& text) {
  for (QChar ch : text) {
    char16_t u = ch.unicode();
    if ((u >= 0x0600 && u <= 0x06FF) || (u >= 0x0750 && u <= 0x077F) ||
        (u >= 0x08A0 && u <= 0x08FF) || (u >= 0xFB50 && u <= 0xFDFF) ||
        (u >= 0xFE70 && u <= 0xFEFF))
      return true;
  }
  return false;
}

// In right-to-left text the parts of a range can change places: "10-20" after an Arabic letter
// would show as "20-10". Isolating the whole run keeps its order. Text without Arabic script comes
// back unchanged.
QString isolateNumbers(const QString& text) {
  if (!hasArabicScript(text)) return text;
  // A sign belongs to the number only where it does not join two words.
  static const QRegularExpression number(
      QStringLiteral(R"((?:(?<![\p{L}\p{N}])[-+])?\.?\d[\d.]*(?:(?:[-/:]|E[-+]?)\.?\d[\d.]*)*)"));
  QString out;
  qsizetype done = 0;
  // "1.5E-3" is one match and "-5" keeps its sign, but in "a-5" only the 5 is isolated. done marks
  // the end of what has been copied, so the text between matches is carried over untouched.
  for (auto it = number.globalMatch(text); it.hasNext();) {
    const QRegularExpressionMatch m = it.next();
    out += text.mid(done, m.capturedStart() - done);
    out += QChar(0x2066) + m.captured() + QChar(0x2069);  // LRI ... PDI
    done = m.capturedEnd();
  }
  return out + text.mid(done);
}

namespace {

// Only the low byte selects the colour. An index not listed gets the window background.
QColor schemeColor(model::Color c) {
  const QPalette pal = QApplication::palette();
  switch (c & 0xFF) {
    case 0x01:  // desktop
    case 0x0C:  // application workspace
      return pal.color(QPalette::Dark);
    case 0x04:  // menu bar
    case 0x0F:  // button face
      return pal.color(QPalette::Button);
    case 0x05:  // window background
      return pal.color(QPalette::Base);
    case 0x07:  // menu text
    case 0x08:  // window text
      return pal.color(QPalette::Text);
    case 0x0D:
      return pal.color(QPalette::Highlight);
    case 0x0E:
      return pal.color(QPalette::HighlightedText);
    case 0x10:  // button shadow
      return pal.color(QPalette::Dark);
    case 0x11:  // grey text
      return pal.color(QPalette::Disabled, QPalette::Text);
    case 0x12:  // button text
      return pal.color(QPalette::ButtonText);
    case 0x14:  // button highlight
      return pal.color(QPalette::Light);
    case 0x15:
      return pal.color(QPalette::Shadow);
    case 0x16:
      return pal.color(QPalette::Midlight);
    case 0x17:
      return pal.color(QPalette::ToolTipText);
    case 0x18:
      return pal.color(QPalette::ToolTipBase);
    default:
      return pal.color(QPalette::Window);
  }
}

}  // namespace

// The default must be tested first, as it stands for the caller's own colour. Plain colours hold
// red in the lowest byte: 0xFF8000 is red 0, green 128, blue 255.
QColor toQColor(model::Color c, const QColor& usual) {
  if (c == model::kDefaultColor) return usual;
  if (model::isSchemeColor(c)) return schemeColor(c);
  return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF));
}

// The two sans serif names and the Symbol font keep the family of the base font; symbolText
// supplies Greek letters instead. A size of 0 or less keeps the base size, and bold = false does
// not clear a bold base.
QFont designFont(const QFont& base, const std::string& family, double points, bool bold) {
  QFont f = base;
  if (!family.empty() && family != "MS Sans Serif" && family != "Microsoft Sans Serif" &&
      !isSymbolFont(family)) {
    f.setFamilies({qs(family)});
    // Steers Qt to a sans serif replacement when the named family is not installed.
    f.setStyleHint(QFont::SansSerif);
  }
  if (points > 0) f.setPointSizeF(points);
  if (bold) f.setBold(true);
  return f;
}

}  // namespace gui
