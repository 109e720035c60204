/*
 * Turns a press on a profile family into a filled grid on the section builder. Most buttons go
 * through family(), which runs a fill routine, sets the header pictures and brings the builder up;
 * the box takes chooseBox(), which swaps in a different picture. Both rely on fill(), which reads
 * through the builder's own Data1 and hands over the centroids beside the rows, to be looked up by
 * row index when the user clicks the grid.
 */
#include "sections/profile_family_picker.h"

#include <optional>
#include <vector>

#include "app/section_tables.h"
#include "sections/section_builder.h"
#include "sections/section_pictures.h"
#include "sections/section_type_menu.h"

namespace drenmak {

Form45::Form45(Program& program)
    : Form(program, "Form45",
           {.caption = "PROFILE", .width = 3480, .height = 2580, .back = model::kWhite}),
      Image2(*this, "Image2",
             {.left = 3120, .top = 120, .width = 240, .height = 210, .picture = closePicture()}) {
  Command2.onClick = [this] { family(10, &Form45::inp1); };
  Command1.onClick = [this] { family(11, &Form45::ipe); };
  Command3.onClick = [this] { family(12, &Form45::ipb); };
  // Command4 and Command7 load the same table; only the header picture differs, 13 against 14.
  Command4.onClick = [this] { family(13, &Form45::uu); };
  Command7.onClick = [this] { family(14, &Form45::uu); };
  Command6.onClick = [this] { family(16, &Form45::IPBi); };
  Command8.onClick = [this] { family(17, &Form45::CPE); };
  Command9.onClick = [this] { family(18, &Form45::CPB); };
  Command5.onClick = [this] { chooseBox(); };
  Image2.onClick = [this] {
    unload();
    app().form47().show();
  };
}

void Form45::ipe() { fill("ipe", 13, 6200, 550); }
void Form45::inp1() { fill("inp", 13, 6200, 550); }
void Form45::ipb() { fill("ipb", 13, 6200, 550); }
// The grid takes columns 0 to 12, so column 13 is read for the centroid but not displayed.
void Form45::uu() { fill("navdani", 13, 6200, 550, 13); }
void Form45::IPBi() { fill("ipbi", 13, 6200, 550); }
void Form45::CPE() { fill("CPE", 13, 6200, 550); }
void Form45::CPB() { fill("CPB", 13, 6200, 550); }
void Form45::box() { fill("box", 6, 4000, 600); }

// The table is read whole before the grid changes: a missing database or table stops with a
// message and leaves the grid as it was, and an empty table empties the grid instead of leaving
// the previous family's rows under the new header.
void Form45::fill(const char* table, int columns, int gridWidth, int colWidth, int centroidColumn) {
  // A relative name: Form46::save_out goes back to the start-up directory after its dialog so that
  // this still resolves.
  static constexpr const char* kDatabase = "htil.mdb";
  Form46& b = app().form46();
  b.Data1.setDatabaseName(kDatabase);
  b.Data1.setRecordSource(table);
  b.Data1.refresh();
  model::RecordSet& records = b.Data1.recordset();
  std::vector<std::vector<std::string>> rows;
  // A table without the centroid column leaves e to the builder's own means.
  std::vector<std::optional<double>> centroids;
  if (!records.empty()) {
    if (records.fieldCount() < columns)
      throw model::HandlerStop(
          "The table \"" + std::string(table) + "\" of the section database \"" + kDatabase +
          "\" has " + std::to_string(records.fieldCount()) +
          " columns; the section builder needs " + std::to_string(columns) + ".");
    for (records.moveFirst(); !records.eof(); records.moveNext()) {
      auto& row = rows.emplace_back();
      for (int i = 0; i < columns; ++i) {
        model::FieldValue v = records.field(i);
        row.push_back(v.isNull ? "" : v.isText ? v.text : model::str(v.number));
      }
      // Every record gets an entry, even an empty one, so that index r here stays the grid's row
      // r.
      std::optional<double>& e = centroids.emplace_back();
      if (centroidColumn >= 0 && centroidColumn < records.fieldCount()) {
        const model::FieldValue v = records.field(centroidColumn);
        // A null, text, zero or negative cell leaves the entry empty.
        if (!v.isNull && !v.isText && v.number > 0) e = v.number;
      }
    }
  }
  b.GRID.setWidth(gridWidth);
  b.GRID.setCols(columns);
  for (int i = 0; i < columns; ++i) b.GRID.setColWidth(i, colWidth);
  b.GRID.setRows(static_cast<int>(rows.size()));
  for (std::size_t r = 0; r < rows.size(); ++r)
    for (int i = 0; i < columns; ++i)
      b.GRID.setTextMatrix(static_cast<int>(r), i, rows[r][static_cast<std::size_t>(i)]);
  if (!rows.empty()) b.GRID.setRow(0);
  b.setRowCentroids(std::move(centroids));
}

// The routine runs first: if fill() throws, the pictures stay unchanged and this form stays open.
void Form45::family(int headerImage, void (Form45::*routine)()) {
  (this->*routine)();
  Form46& b = app().form46();
  b.Picture1.setPicture(sectionImage(headerImage));
  b.Picture1.setVisible(true);
  b.Picture4.setVisible(true);
  b.Picture3.setVisible(false);
  bringUpBuilder();
}

void Form45::chooseBox() {
  box();
  Form46& b = app().form46();
  b.Picture1.setVisible(false);
  b.Picture4.setVisible(false);
  b.Picture3.setPicture(sectionImage(15));
  b.Picture3.setVisible(true);
  bringUpBuilder();
  if (b.Check3.visible()) b.Check3.setVisible(false);
}

void Form45::bringUpBuilder() {
  hide();
  Form46& b = app().form46();
  // Newly loaded rows need a fresh check() before calculating, and the results frame stays hidden
  // until calculate() shows it.
  b.command3.setEnabled(false);
  b.Frame13.setVisible(false);
  // The builder is already on view when its Check1 opened this picker modally.
  if (!b.visible()) b.show();
}

}  // namespace drenmak
