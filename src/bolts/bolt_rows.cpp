/*
 * Builds control properties that forms place by row number in their own RowLayout, and opens the
 * bolt-check chooser.
 */
#include "bolts/bolt_rows.h"

#include "shared/bolt_check_chooser.h"

namespace drenmak {

model::Props boltDiameterList(const RowLayout& rows, int row) {
  model::Props p = rows.field(row, "");
  p.back = model::kYellow;
  p.list = {"6", "8", "12", "16", "20", "22", "24", "27", "30", "36"};
  return p;
}

model::Props boltResult(const RowLayout& rows, int row) {
  return rows.field(row, "").withBack(model::kGrey);
}

// The space from the field column to the note column, less one gap, is halved, so place 1 starts
// one width and one gap further right.
model::Props boltButton(const RowLayout& rows, int row, int place, const char* text) {
  const int width = (rows.noteLeft() - rows.fieldLeft() - rows.gap) / 2;
  return model::Props{.caption = text}.at(rows.fieldLeft() + place * (width + rows.gap),
                                          rows.top(row) - 30, width, rows.buttonHeight);
}

void openBoltChecks(Program& program) {
  Form18& chooser = program.form18();
  chooser.show();
  chooser.Option2.setEnabled(false);
}

}  // namespace drenmak
