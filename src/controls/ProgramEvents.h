// The program's own event types. All are carried by wxCommandEvent, so an
// event a window does not handle travels on to its parents. Worker threads
// only ever post ThreadFinishedEvent and ThreadProgressEvent to a handler on
// the GUI thread; EditorCommandEvent is sent straight to the current view.
#pragma once

#include <wx/event.h>

// Client data: a heap wxString with a document path (the handler deletes
// it) or none; integer: how the main window creates the document.
wxDECLARE_EVENT(StartRequestEvent, wxCommandEvent);
// Event object: the view that updated.
wxDECLARE_EVENT(ViewChangedEvent, wxCommandEvent);
// Integer: the navigator's new position; event object: the navigator.
wxDECLARE_EVENT(PageNavigationEvent, wxCommandEvent);
// Client data: the selected element (not owned), or none.
wxDECLARE_EVENT(SelectionChangedEvent, wxCommandEvent);
// Integer: the page the preview showed last.
wxDECLARE_EVENT(PreviewClosedEvent, wxCommandEvent);
// Id and event object: the picture-folder picker whose folder changed.
wxDECLARE_EVENT(ImageFolderChangedEvent, wxCommandEvent);
wxDECLARE_EVENT(BasketChangedEvent, wxCommandEvent);
// Integer: the job's outcome, as the job defines it.
wxDECLARE_EVENT(ThreadFinishedEvent, wxCommandEvent);
// Integer: a progress value; client data: what the job just finished (not
// owned), or none.
wxDECLARE_EVENT(ThreadProgressEvent, wxCommandEvent);
// Integer: an editing operation code.
wxDECLARE_EVENT(EditorCommandEvent, wxCommandEvent);
// Id and event object: the crop box whose drag ended.
wxDECLARE_EVENT(CropChangedEvent, wxCommandEvent);
