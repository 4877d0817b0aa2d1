#pragma once

#include <memory>
#include <wx/string.h>

class tqDoc;
class tqDocXmlCommand;
class wxOutputStream;

// How a document is written and read as text. The file format implements
// it and installs it at start-up; the document uses it for its undo
// snapshots and for saving.
class tqDocStorage
{
public:
    virtual ~tqDocStorage() = default;

    // Writes the whole document into the command as its compressed snapshot
    // (through AllocateRaw and Compress, or CompressFrom); false when the
    // snapshot is not complete.
    virtual bool WriteSnapshot(tqDoc& document, tqDocXmlCommand& command) = 0;
    // Rebuilds the emptied document from the command's raw data, which is
    // present; false when the data cannot be read.
    virtual bool RestoreSnapshot(tqDoc& document, tqDocXmlCommand& command) = 0;
    // Writes the whole document into the stream, through zlib when
    // compressed; false on failure.
    virtual bool SaveDocument(tqDoc& document, wxOutputStream& stream, bool compressed) = 0;
    // Reads the angle mode the file states and settles a difference from
    // the application's; fileModeInEffect comes back false when the
    // document is to be read in another mode than the file's. False when
    // the file cannot be read at all.
    virtual bool ReadFileAngleMode(tqDoc& /*document*/, const wxString& /*path*/, bool /*compressed*/,
                                   bool& /*fileModeInEffect*/)
    {
        return false;
    }
    // Reads the whole file into the empty document; false, and the
    // document empty, when it cannot be read.
    virtual bool ReadDocument(tqDoc& /*document*/, const wxString& /*path*/, bool /*compressed*/) { return false; }

    // The storage in use, replacing (and deleting) the earlier one; null
    // takes it away.
    static void Install(std::unique_ptr<tqDocStorage> storage);
    // The installed storage, or null.
    static tqDocStorage* Installed();
};
