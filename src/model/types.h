#pragma once
#include <cstdint>

namespace model {

// Colours as the dialogs write them: 0xBBGGRR, red in the lowest byte. Values with the top bit
// set stand for colours of the desktop scheme, resolved by the front-end.
using Color = std::uint32_t;

inline constexpr Color kRed = 0x0000FF;
inline constexpr Color kYellow = 0x00FFFF;
inline constexpr Color kLightYellow = 0x80FFFF;
inline constexpr Color kLightGreen = 0x80FF80;
inline constexpr Color kPaleGreen = 0xC0FFC0;
inline constexpr Color kGrey = 0xE0E0E0;
inline constexpr Color kWhite = 0xFFFFFF;
inline constexpr Color kBlack = 0x000000;
inline constexpr Color kGreen = 0x008000;
inline constexpr Color kPaleCyan = 0xFFFFC0;
inline constexpr Color kLightCyan = 0xFFFF80;
inline constexpr Color kMagenta = 0xFF00FF;
inline constexpr Color kLightGrey = 0xC0C0C0;
inline constexpr Color kDarkGrey = 0x808080;
// Desktop scheme colours.
inline constexpr Color kWindowBackground = 0x80000005;
inline constexpr Color kWindowText = 0x80000008;
inline constexpr Color kButtonFace = 0x8000000F;
inline constexpr Color kButtonText = 0x80000012;
// "Not given in the design": the control takes its kind's usual colour.
inline constexpr Color kDefaultColor = 0xFFFFFFFFu;

inline constexpr bool isSchemeColor(Color c) { return c != kDefaultColor && (c & 0x80000000u); }

enum class Kind {
  TextBox,
  Label,
  CheckBox,
  OptionButton,
  CommandButton,
  Frame,
  PictureBox,
  Image,
  Line,
  Shape,
  ComboBox,
  ListBox,
  Grid,
  Data,
  HScrollBar,
  VScrollBar,
  Slider,
};

const char* kindName(Kind k);

// What changed, for the front-end that mirrors the model.
enum class Prop {
  Text,
  Caption,
  Value,
  Enabled,
  Visible,
  Locked,
  BackColor,
  ForeColor,
  Geometry,
  List,
  ListIndex,
  Grid,
  Drawing,
  Picture,
  Range,
  Font,
  Focus,
};

}  // namespace model
