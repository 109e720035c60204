#pragma once
// Geometry, in twips, of the small dialogs built row by row: a caption, a field, its unit and a
// note or buttons on each row; and of the choosers with a few options over one button.

#include "model/control.h"

namespace drenmak {

// Columns left to right: the caption (right-aligned against the field), the field, its unit,
// then a note or buttons. Labels sit a little lower than fields so that the texts line up.
struct RowLayout {
  int captionWidth = 0;
  int noteWidth = 0;
  int buttonWidth = 780, buttonPitch = 840;
  int margin = 120;
  int rowStep = 405;
  int gap = 60;
  int fieldWidth = 1095, unitWidth = 780;
  int fieldHeight = 315, labelHeight = 255, buttonHeight = 375, boxHeight = 285;

  constexpr int fieldLeft() const { return margin + captionWidth + gap; }
  constexpr int unitLeft() const { return fieldLeft() + fieldWidth + gap; }
  constexpr int noteLeft() const { return unitLeft() + unitWidth; }
  constexpr int width() const { return noteLeft() + noteWidth + margin; }
  constexpr int height(int rows) const { return margin + rows * rowStep + margin; }
  constexpr int top(int row) const { return margin + row * rowStep; }
  constexpr int labelTop(int row) const { return top(row) + 45; }

  model::Props caption(int row, const char* text) const {
    return {.caption = text,
            .left = margin,
            .top = labelTop(row),
            .width = captionWidth,
            .height = labelHeight,
            .alignment = 1};
  }

  model::Props field(int row, const char* text) const {
    return model::Props{.text = text}.at(fieldLeft(), top(row), fieldWidth, fieldHeight);
  }

  model::Props unit(int row, const char* text) const {
    return model::Props{.caption = text}.at(unitLeft(), labelTop(row), unitWidth, labelHeight);
  }

  model::Props note(int row, const char* text, bool rightToLeft = false) const {
    return {.caption = text,
            .left = noteLeft(),
            .top = labelTop(row),
            .width = noteWidth,
            .height = labelHeight,
            .rightToLeft = rightToLeft};
  }

  // The `place`-th button of the note column; it stands a little higher than the field.
  model::Props button(int row, int place, const char* text) const {
    return model::Props{.caption = text}.at(noteLeft() + place * buttonPitch, top(row) - 30,
                                            buttonWidth, buttonHeight);
  }

  // A (Persian) check box from `left` to the end of the unit column.
  model::Props box(int row, const char* text, int left, bool bold = false) const {
    return {.caption = text,
            .left = left,
            .top = top(row) + 30,
            .width = noteLeft() - left,
            .height = boxHeight,
            .rightToLeft = true,
            .bold = bold};
  }

  // A button across the field and unit columns.
  model::Props wideButton(int row, const char* text) const {
    return model::Props{.caption = text}.at(fieldLeft(), top(row), noteLeft() - fieldLeft(),
                                            buttonHeight);
  }
};

// A chooser: (Persian) options one under the other, and the button that acts on the choice
// centred below them.
struct OptionMenuLayout {
  int rows = 0;
  int margin = 120;
  int rowStep = 375;
  int optionWidth = 3360, optionHeight = 285;
  int buttonGap = 120;
  int buttonWidth = 1200, buttonHeight = 375;

  constexpr int width() const { return margin + optionWidth + margin; }
  constexpr int buttonTop() const { return margin + rows * rowStep + buttonGap; }
  constexpr int height() const { return buttonTop() + buttonHeight + margin; }

  model::Props option(int row, const char* text) const {
    return {.caption = text,
            .left = margin,
            .top = margin + row * rowStep,
            .width = optionWidth,
            .height = optionHeight,
            .rightToLeft = true};
  }

  model::Props button(const char* text) const {
    return model::Props{.caption = text}.at((width() - buttonWidth) / 2, buttonTop(), buttonWidth,
                                            buttonHeight);
  }
};

}  // namespace drenmak
