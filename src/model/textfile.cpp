/*
 * Converts between UTF-8 and the one-byte code page, and gathers a file's text until it is
 * written. printLine() converts each line as it arrives, so content_ holds finished bytes. close()
 * puts them after what the file already holds (append mode), writes the whole to a temporary file
 * and renames that over the target. Each failure on the way goes through fail(), which throws, so
 * content_ is cleared only after the rename has worked.
 */
#include "model/textfile.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "model/errors.h"

namespace model {

namespace {

// Unicode code points of the bytes 0x80..0xFF of Windows code page 1256.
constexpr char16_t kCp1256High[128] = {
    0x20AC, 0x067E, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0679, 0x2039,
    0x0152, 0x0686, 0x0698, 0x0688, 0x06AF, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x06A9, 0x2122, 0x0691, 0x203A, 0x0153, 0x200C, 0x200D, 0x06BA, 0x00A0, 0x060C, 0x00A2, 0x00A3,
    0x00A4, 0x00A5, 0x00A6, 0x00A7, 0x00A8, 0x00A9, 0x06BE, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x00AF,
    0x00B0, 0x00B1, 0x00B2, 0x00B3, 0x00B4, 0x00B5, 0x00B6, 0x00B7, 0x00B8, 0x00B9, 0x061B, 0x00BB,
    0x00BC, 0x00BD, 0x00BE, 0x061F, 0x06C1, 0x0621, 0x0622, 0x0623, 0x0624, 0x0625, 0x0626, 0x0627,
    0x0628, 0x0629, 0x062A, 0x062B, 0x062C, 0x062D, 0x062E, 0x062F, 0x0630, 0x0631, 0x0632, 0x0633,
    0x0634, 0x0635, 0x0636, 0x00D7, 0x0637, 0x0638, 0x0639, 0x063A, 0x0640, 0x0641, 0x0642, 0x0643,
    0x00E0, 0x0644, 0x00E2, 0x0645, 0x0646, 0x0647, 0x0648, 0x00E7, 0x00E8, 0x00E9, 0x00EA, 0x00EB,
    0x0649, 0x064A, 0x00EE, 0x00EF, 0x064B, 0x064C, 0x064D, 0x064E, 0x00F4, 0x064F, 0x0650, 0x00F7,
    0x0651, 0x00F9, 0x0652, 0x00FB, 0x00FC, 0x200E, 0x200F, 0x06D2};

// Decodes one UTF-8 sequence; returns the code point or -1 for a malformed byte.
long nextCodePoint(std::string_view s, std::size_t& i) {
  // The index moves past the lead byte before anything is checked, so a caller looping on it
  // advances even when -1 comes back.
  unsigned char c = static_cast<unsigned char>(s[i++]);
  if (c < 0x80) return c;
  int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : -1;
  if (extra < 0) return -1;
  // The mask keeps the lead byte's payload bits. 0xD8 0xB3 has extra = 1, so 0xD8 & 0x1F = 0x18,
  // and 0x18 << 6 | 0x33 gives U+0633.
  long cp = c & (0x3F >> extra);
  for (int k = 0; k < extra; ++k) {
    // A byte that does not continue the sequence is left unread, so the next call decodes it as
    // the start of a character.
    if (i >= s.size() || (static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) return -1;
    cp = (cp << 6) | (static_cast<unsigned char>(s[i++]) & 0x3F);
  }
  return cp;
}

}  // namespace

std::string toCp1256(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  for (std::size_t i = 0; i < utf8.size();) {
    long cp = nextCodePoint(utf8, i);
    if (cp >= 0 && cp < 0x80) {
      out.push_back(static_cast<char>(cp));
      continue;
    }
    char byte = '?';
    // The table position gives the byte: U+0633 stands at 83, so it becomes 0x80 + 83 = 0xD3. A
    // malformed sequence (-1) matches nothing and stays "?".
    for (int b = 0; b < 128; ++b)
      if (cp > 0 && kCp1256High[b] == cp) {
        byte = static_cast<char>(0x80 + b);
        break;
      }
    out.push_back(byte);
  }
  return out;
}

std::string fromCp1256(std::string_view bytes) {
  std::string out;
  for (char ch : bytes) {
    unsigned char c = static_cast<unsigned char>(ch);
    // Three UTF-8 bytes are enough, as the table's entries are 16-bit: byte 0x80 is U+20AC and
    // becomes E2 82 AC.
    unsigned cp = c < 0x80 ? c : kCp1256High[c - 0x80];
    if (cp < 0x80) {
      out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
      out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
      out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
      out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
      out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
  }
  return out;
}

TextFile::TextFile(std::string path, FileMode mode) : path_(std::move(path)), mode_(mode) {}

void TextFile::printLine(std::string_view line) {
  content_ += toCp1256(line);
  content_ += "\r\n";
}

void TextFile::close() {
  namespace fs = std::filesystem;
  std::string existing;
  if (mode_ == FileMode::Append) {
    // What the file holds is kept: a file that cannot be read is not replaced.
    std::error_code ec;
    // Appending to a file that does not exist yet starts from empty text, as output does.
    if (fs::exists(path_, ec)) {
      if (!fs::is_regular_file(path_, ec)) fail("it is not a file");
      std::ifstream in(path_, std::ios::binary);
      if (!in) fail("it cannot be read");
      existing.assign(std::istreambuf_iterator<char>(in), {});
    }
  }
  // Written beside the target and renamed over it, so a failed write leaves the old file.
  std::string tmp = path_ + ".tmp~";
  {
    std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
    if (!out) fail("it cannot be opened for writing");
    out << existing << content_;
    // Buffered data may fail only when it is flushed, so the stream is tested after this and
    // before the old file is replaced.
    out.flush();
    if (!out) {
      out.close();
      std::error_code ec;
      fs::remove(tmp, ec);
      fail("the disk refused the data");
    }
  }
  std::error_code ec;
  fs::rename(tmp, path_, ec);
  if (ec) {
    fs::remove(tmp, ec);
    fail("it cannot be replaced");
  }
  content_.clear();
}

void TextFile::fail(const std::string& why) const {
  throw HandlerStop("The file \"" + path_ + "\" cannot be written: " + why + ".");
}

}  // namespace model
