// FileReplacement: a new file written beside a target and put in the
// target's place only when it is complete, so that the target always holds
// either its old bytes or all of the new ones; a failed or abandoned write
// removes the new file and leaves the old one byte for byte.
//
// The new file is opened unnamed in the target's folder (O_TMPFILE): a
// process killed while writing leaves nothing behind. Only to be renamed
// over the target does it get a name, TARGET.save-PID-N, for the moment
// between linking and renaming. Where the folder's file system has no
// unnamed files, the named file is written instead. Either way the writer
// holds a lock on it, and every new replacement of a target first removes
// the named files of that target whose process is gone and which nobody
// locks, so the leftovers of killed writers never pile up.
#pragma once

#include <cstddef>
#include <string>

class FileReplacement {
public:
  // Opens the new file, with the target's permissions when there is one;
  // IsOpen tells whether that worked and Error why not.
  explicit FileReplacement(std::string target);
  // Discards the new file unless Commit put it in place.
  ~FileReplacement();
  FileReplacement(const FileReplacement&) = delete;
  FileReplacement& operator=(const FileReplacement&) = delete;

  bool IsOpen() const { return m_fd >= 0; }
  // The new file's descriptor (-1 when not open), for writers that write
  // to it themselves; they report a failed write through Fail.
  int Descriptor() const { return m_fd; }
  // Appends all `size` bytes; false when they could not be written.
  bool Write(const void* data, size_t size);
  // Records that a write through Descriptor failed with errno `osError`.
  void Fail(int osError);
  // Flushes the new file to disk and renames it over the target; false,
  // with the target untouched and the new file removed, on failure or when
  // a write failed before.
  bool Commit();
  // errno of the first failure; 0 when there was none.
  int Error() const { return m_error; }
  // Hands the first failure on as the calling thread's last error
  // (GetLastError).
  void ReportError() const;

private:
  void OpenUnnamed(const std::string& folder);
  void OpenNamed();
  // The next name TARGET.save-PID-N.
  std::string NextName();
  bool Link(std::string& name);

  std::string m_target;
  std::string m_named;  // the named file while it exists ("" when none)
  int m_fd = -1;
  int m_error = 0;
  bool m_committed = false;
};
