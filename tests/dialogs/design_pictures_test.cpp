// Pictures of the designs: what they name, and that their labels stand clear of each other and
// of the steel they describe.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/program.h"
#include "concrete/slab_reinforcement.h"
#include "members/beam_check.h"
#include "members/section_check.h"
#include "model/drawing.h"
#include "shared/connection_forces.h"

namespace {

using Strings = std::vector<std::string>;

// The corners must be in ascending order, x1 below x2 and y1 below y2. The comparisons are strict,
// so two areas that only share an edge do not meet.
struct Area {
  double x1, y1, x2, y2;
  bool meets(const Area& o) const { return x1 < o.x2 && o.x1 < x2 && y1 < o.y2 && o.y1 < y2; }
};

// A picture's units are its box's pixels; a text of s points is about 4/3 s pixels high and
// 0.55 of that wide a letter.
Area textArea(const model::DrawOp& op) {
  // Points become pixels at 96 to the 72 points of an inch: a 9 point text is 12 pixels high, and
  // ten letters of it are taken as 0.55 x 12 x 10 = 66 wide.
  const double em = op.fontSize * 96 / 72;
  return {op.x1, op.y1, op.x1 + 0.55 * em * static_cast<double>(op.text.size()), op.y1 + em};
}

// Whether a line runs through the inside of an area (its points sampled finely).
bool crosses(const model::DrawOp& line, const Area& a) {
  // The area shrinks by one pixel on each side, so a line along its border is no crossing. An area
  // up to 2 pixels high or wide has no inside left.
  const Area inner{a.x1 + 1, a.y1 + 1, a.x2 - 1, a.y2 - 1};
  // 51 points, both ends included; dividing by 50.0 keeps the fraction from being cut to a whole
  // number.
  for (int i = 0; i <= 50; ++i) {
    const double x = line.x1 + (line.x2 - line.x1) * i / 50.0;
    const double y = line.y1 + (line.y2 - line.y1) * i / 50.0;
    if (x > inner.x1 && x < inner.x2 && y > inner.y1 && y < inner.y2) return true;
  }
  return false;
}

// Only the two lowest bytes count, and both must be below 192: 0x808080 is dark, 0xC0C0C0 is not.
bool dark(model::Color c) { return (c & 0xFF) < 0xC0 && ((c >> 8) & 0xFF) < 0xC0; }

class DesignPictures : public ::testing::Test {
 protected:
  // A missing picture fails the test here but still yields an empty drawing, so the caller never
  // follows a null pointer. That drawing is static because a reference to it is returned.
  const model::Drawing& drawing(model::PictureBox& p) {
    const model::Drawing* d = model::PictureLibrary::instance().find(p.picture());
    EXPECT_NE(d, nullptr) << p.displayName();
    static const model::Drawing kNone;
    return d ? *d : kNone;
  }
  // Keeps drawing order and repeated labels, so an exact comparison also tests both.
  static Strings texts(const model::Drawing& d) {
    Strings out;
    for (const auto& op : d.ops)
      if (op.type == model::DrawOp::Type::Text) out.push_back(op.text);
    return out;
  }
  // Every pair of labels that meet, every label on a dark filled part or crossed by a line.
  static Strings clashes(const model::Drawing& d) {
    Strings out;
    std::vector<const model::DrawOp*> labels;
    for (const auto& op : d.ops)
      if (op.type == model::DrawOp::Type::Text) labels.push_back(&op);
    for (std::size_t i = 0; i < labels.size(); ++i) {
      // Starting after i takes each pair once and never compares a label with itself.
      for (std::size_t j = i + 1; j < labels.size(); ++j)
        if (textArea(*labels[i]).meets(textArea(*labels[j])))
          out.push_back(labels[i]->text + " / " + labels[j]->text);
      for (const auto& op : d.ops) {
        // A label may lie on a light fill; only a dark one would hide it.
        if (op.type == model::DrawOp::Type::FilledBox && dark(op.color) &&
            textArea(*labels[i]).meets({op.x1, op.y1, op.x2, op.y2}))
          out.push_back(labels[i]->text + " on a filled part");
        if (op.type == model::DrawOp::Type::Line && crosses(op, textArea(*labels[i])))
          out.push_back(labels[i]->text + " crossed by a line");
      }
    }
    return out;
  }

  // Declared before the program, which is built on it and must be destroyed first.
  model::HeadlessPlatform platform;
  drenmak::Program program{platform, "."};
};

TEST_F(DesignPictures, ChevronForcesNameTheSheetsForces) {
  const model::Drawing& d = drawing(program.form31().Picture2);
  // The whole list is compared, so an added, lost or reordered label fails too.
  EXPECT_EQ(texts(d), (Strings{"Case I - Buckling", "Pt", "Pc", "Vbt, Hbt", "Vbc, Hbc", "Vtb",
                               "Htc max", "+H", "+V", "Case II - Post Buckling", "Pt", "0.3 Pc",
                               "Vbt, Hbt", "Vbc, Hbc", "Vtb max", "Htc"}));
  EXPECT_EQ(clashes(d), Strings{});
}

TEST_F(DesignPictures, BeamCheckShowsYieldingCripplingAndK) {
  const model::Drawing& d = drawing(program.form34().Picture2);
  const Strings shown = texts(d);
  // Only the presence of these names is tested; other labels and any order are allowed.
  for (const char* name : {"Web local yielding", "Web crippling", "Vtf", "lb", "k", "2.5k",
                           "lb + 5k", "d", "tw", "tf"})
    EXPECT_NE(std::find(shown.begin(), shown.end(), name), shown.end()) << name;
  EXPECT_EQ(clashes(d), Strings{});
}

TEST_F(DesignPictures, BeamCheckShowsTheBracedFramesItServes) {
  const model::Drawing& d = drawing(program.form34().Picture1[0]);
  EXPECT_EQ(texts(d), (Strings{"Corner", "Inverted V", "V", "X, two storeys",
                               "the beam connection checked"}));
  EXPECT_EQ(clashes(d), Strings{});
}

TEST_F(DesignPictures, LabelsStandClearOfFlangesAndOfEachOther) {
  // An empty drawing has no clashes, so here only the lookup in drawing() notices a missing
  // picture.
  EXPECT_EQ(clashes(drawing(program.form15().Picture1[0])), Strings{});
  EXPECT_EQ(clashes(drawing(program.form15().Picture2)), Strings{});
  EXPECT_EQ(clashes(drawing(program.form62().Picture1)), Strings{});
}

}  // namespace
