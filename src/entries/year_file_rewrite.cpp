// Whole-file replacement of a record file through a scratch file in the working directory.
#include "entries/year_file_rewrite.h"

#include "platform/files.h"

namespace lw {

void RewriteRecordFile(Session& session, std::string_view target, std::string_view scratchName,
                       int recordSize, std::string_view records) {
  FileSystem& files = session.files;
  files.CheckWritable(target);
  ScratchFile scratch(files.WorkingDir() / scratchName);
  {
    RecordFile out = files.CreateEmpty(scratch.Path(), recordSize);
    if (!records.empty()) out.WriteRecords(1, records);
  }
  files.ReplaceWithScratch(scratch, target);
}

}  // namespace lw
