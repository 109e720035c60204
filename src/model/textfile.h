#pragma once
// Plain-text file output: CR LF line ends, Windows code page 1256 (Persian and Arabic letters
// in one byte), opened for output or for append. The lines are kept until close(), which writes
// them in one go, so a file that cannot be written is left as it was.

#include <string>
#include <string_view>

namespace model {

enum class FileMode { Output, Append };

class TextFile {
 public:
  TextFile(std::string path, FileMode mode);
  void printLine(std::string_view utf8Line);
  // Throws HandlerStop naming the file when it cannot be written.
  void close();

 private:
  [[noreturn]] void fail(const std::string& why) const;
  std::string path_;
  FileMode mode_;
  std::string content_;
};

// Characters outside the code page become "?".
std::string toCp1256(std::string_view utf8);
std::string fromCp1256(std::string_view bytes);

}  // namespace model
