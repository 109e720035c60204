#pragma once
// Layout shared by the small category menus: option buttons one under another, first in the
// focus order, and the go button under them at the right.

#include "model/control.h"
#include "model/dialog.h"

namespace drenmak::category_menu {

inline constexpr int kMargin = 120, kRowStep = 360, kOptionHeight = 300;
inline constexpr int kGoWidth = 975, kGoHeight = 375;

inline constexpr int width(int optionWidth) { return kMargin + optionWidth + kMargin; }
inline constexpr int goTop(int rows) { return kMargin + rows * kRowStep + 60; }
inline constexpr int height(int rows) { return goTop(rows) + kGoHeight + kMargin; }

inline model::Props option(int row, const char* caption, int optionWidth, bool persian) {
  return {.caption = caption,
          .left = kMargin,
          .top = kMargin + row * kRowStep,
          .width = optionWidth,
          .height = kOptionHeight,
          .tabIndex = row,
          .rightToLeft = persian};
}

inline model::Props goButton(int rows, const char* caption, int optionWidth) {
  return {.caption = caption,
          .left = kMargin + optionWidth - kGoWidth,
          .top = goTop(rows),
          .width = kGoWidth,
          .height = kGoHeight,
          .tabIndex = rows};
}

inline model::DialogDesign design(const char* caption, int rows, int optionWidth,
                                  bool tahoma = true) {
  model::DialogDesign d{.caption = caption, .width = width(optionWidth), .height = height(rows)};
  if (tahoma) d.font = "Tahoma";
  return d;
}

}  // namespace drenmak::category_menu
