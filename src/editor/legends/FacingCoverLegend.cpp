/*
 * Writes "Buchrücken" in the middle of the band only when the root has a spine, else nothing.
 */
#include "editor/legends/FacingCoverLegend.h"

#include "book/BookRoot.h"

wxString FacingCoverLegend::GetCenterText() const
{
    return GetRoot().GetSpine() ? L"Buchrücken" : L"";
}
