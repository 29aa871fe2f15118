// Burns the order files onto a CD or DVD. The disc transfer creates one writer
// per transfer, asks for the media state until it is ready, names the volume,
// adds the files, burns and deletes the writer. A writer never shows messages;
// the disc transfer words its answers.
#pragma once

class wxEvtHandler;
class wxString;

class CDWriter
{
public:
    // What GetMediaState() answers.
    enum MediaState
    {
        kMediaReady = 0,         // blank media present and reserved for this program
        kNoBurner = 1,           // no burner, or its status cannot be read
        kNoUsableMedia = 2,      // none present, unreadable, or not reserved for us
        kMediaNotAppendable = 3, // written and closed
        kMediaNotBlank = 4,      // appendable but not blank
    };

    // What Burn() answers.
    enum BurnStart
    {
        kBurnStarted = 0,
        kBurnNotReady = 1, // the last GetMediaState() did not find blank media
        kNoRoom = 2,       // the files do not fit into the media's free room
    };

    // What a burn posts as the integer of its event.
    enum BurnResult
    {
        kBurnDone = 0,
        kBurnFailed = 1,
    };

    virtual ~CDWriter() = default;

    virtual int GetMediaState() = 0;
    // Ejects the media; true when the drive did so.
    virtual bool Eject() = 0;
    // The disc's volume name (the order disc uses "LORVANTA20").
    virtual void SetVolumeName(const wxString& name) = 0;
    // Puts the file at path into the disc's root folder under name; false
    // when the path does not lead to a file.
    virtual bool AddFile(const wxString& path, const wxString& name) = 0;
    // Starts the burn and answers kBurnStarted; the result arrives later as a
    // command event of eventType with id 0 and the integer kBurnDone or
    // kBurnFailed, posted to the handler. Burns nothing and answers
    // kBurnNotReady unless the last GetMediaState() answered kMediaReady, and
    // kNoRoom when the disc image is larger than the media's free room.
    virtual int Burn(wxEvtHandler* handler, int eventType) = 0;
};
