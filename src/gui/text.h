#pragma once
// Texts and colours as the dialogs write them, turned into what Qt shows.

#include <QColor>
#include <QFont>
#include <QString>
#include <string>

#include "model/types.h"

namespace gui {

inline QString qs(const std::string& s) { return QString::fromUtf8(s.data(), qsizetype(s.size())); }
inline std::string ss(const QString& s) { return s.toUtf8().toStdString(); }

// A caption for a plain label: a single "&" marks an access key and is not shown, "&&" shows one.
QString labelText(const std::string& caption);

// What the Symbol font shows for Latin letters: the Greek letter in the same place (q as theta).
QString symbolText(const QString& text);

// Arabic-script letters (Persian captions) make a text read right to left.
bool hasArabicScript(const QString& text);

// A right-to-left text with every number (sign, digits, point, exponent, a code such as
// 10-2-5) made a left-to-right isolate, so that "0.53" is not shown as "53.0"; other texts as
// they are.
QString isolateNumbers(const QString& text);

// 0xBBGGRR, or a desktop scheme colour taken from the application's palette; `usual` stands for
// kDefaultColor.
QColor toQColor(model::Color c, const QColor& usual = QColor());

// The font of a design: family (the old default sans serif becomes the desktop's), points, bold.
// Symbol is shown through symbolText, so it keeps the base family.
QFont designFont(const QFont& base, const std::string& family, double points, bool bold);

inline bool isSymbolFont(const std::string& family) { return family == "Symbol"; }

}  // namespace gui
