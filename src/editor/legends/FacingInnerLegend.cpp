/*
 * Names the card's two inner sides, top and bottom when the root's spreads stack their pages, else
 * left and right.
 */
#include "editor/legends/FacingInnerLegend.h"

#include "book/BookRoot.h"

wxString FacingInnerLegend::GetLeftText() const
{
    return GetRoot().HasTopBottomSpreads() ? "Innenseite oben" : "Innenseite links";
}

wxString FacingInnerLegend::GetRightText() const
{
    return GetRoot().HasTopBottomSpreads() ? "Innenseite unten" : "Innenseite rechts";
}
