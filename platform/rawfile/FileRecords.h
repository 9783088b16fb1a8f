// What a raw file keeps of its file-wide records: the file information, the
// sequence row and the error log (read when the file opens) and the
// instrument methods (read when first asked). Internal to the raw-file
// library.
#pragma once

#include <memory>
#include <vector>

#include "platform/rawfile/CErrorLogItem.h"
#include "platform/rawfile/CMethodFile.h"
#include "platform/rawfile/CRawfileInfo.h"
#include "platform/rawfile/CSeqRow.h"

namespace rawdb {

struct FileRecords {
  CRawfileInfo info;
  CSeqRow seqRow;
  std::vector<CErrorLogItem> errors;
  std::unique_ptr<CMethodFile> methods;  // null until first asked
};

}  // namespace rawdb
