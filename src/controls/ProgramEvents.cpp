#include "controls/ProgramEvents.h"

// Defined in one translation unit, so the types are made in this order
// during static initialisation, before the application object starts.
wxDEFINE_EVENT(StartRequestEvent, wxCommandEvent);
wxDEFINE_EVENT(ViewChangedEvent, wxCommandEvent);
wxDEFINE_EVENT(PageNavigationEvent, wxCommandEvent);
wxDEFINE_EVENT(SelectionChangedEvent, wxCommandEvent);
wxDEFINE_EVENT(PreviewClosedEvent, wxCommandEvent);
wxDEFINE_EVENT(ImageFolderChangedEvent, wxCommandEvent);
wxDEFINE_EVENT(BasketChangedEvent, wxCommandEvent);
wxDEFINE_EVENT(ThreadFinishedEvent, wxCommandEvent);
wxDEFINE_EVENT(ThreadProgressEvent, wxCommandEvent);
wxDEFINE_EVENT(EditorCommandEvent, wxCommandEvent);
wxDEFINE_EVENT(CropChangedEvent, wxCommandEvent);
