#pragma once
// Replaces one file safely. The data goes completely into a temporary file beside the target
// and is flushed to disk; only then is the temporary file renamed over the target and the
// directory flushed. A power cut or a kill at any moment leaves either the old or the new file.
//
// Errors are thrown as std::system_error (the platform's file error). After a failed save the
// previous target is unchanged and no temporary file remains. A directory that cannot be
// flushed after the rename is logged, not thrown: the new file is already in place.
#include <cstdint>
#include <string>
#include <vector>

namespace SimpleFileSystem {

class SimpleFileWriter {
 public:
  // `tmpFileName` is a bare file name, placed in the directory of `filePath`.
  SimpleFileWriter(std::string filePath, const std::string& tmpFileName);

  const std::string& FilePath() const { return _filePath; }
  const std::string& TmpFilePath() const { return _tmpFilePath; }

  void Write(const std::vector<std::uint8_t>& data);
  // UTF-8 as given, without a byte-order mark.
  void WriteText(const std::string& data);

  // Moves the temporary file over `filePath` in one step (an existing target is replaced),
  // flushes the directory (a failure there is logged), and in every case removes
  // `tmpFilePath` before passing an error of the move on.
  static void ApplyFileByTemporary(const std::string& tmpFilePath, const std::string& filePath);

 private:
  void WriteTemporary(const char* data, std::size_t size);

  std::string _filePath;
  std::string _tmpFilePath;
};

}  // namespace SimpleFileSystem
