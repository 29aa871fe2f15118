// A named arrangement of picture and text frames that the user applies to a
// page: one frame set per page position it serves. Its mask is the union of
// its frame sets' masks. It owns its frame sets.
#pragma once

#include "catalogue/FrameSet.h"
#include "catalogue/RangeRestricted.h"
#include "foundation/NamedObject.h"
#include "foundation/OrderedMap.h"

#include <memory>
#include <vector>

using FrameSetList = std::vector<std::unique_ptr<FrameSet>>;

class ContentLayout : public NamedObject, public RangeRestricted
{
public:
    explicit ContentLayout(const wxString& name) : NamedObject(name), RangeRestricted(0) {}

    // Appends the set, takes it over and adds its positions to the mask.
    void AddFrameSet(FrameSet* frameSet);
    // The first frame set whose own mask allows the request; null when none.
    // (The union mask may allow a combined request that no single set serves.)
    FrameSet* FindFrameSet(int requested) const;
    const FrameSetList& GetFrameSets() const { return m_frameSets; }

    // At least one frame set, and every set holds the same sequence of
    // picture and text frames, so that a left and a right page get the same
    // elements.
    bool IsValid() const;

    const wxString& GetGroupName() const { return m_groupName; }
    void SetGroupName(const wxString& groupName) { m_groupName = groupName; }

private:
    FrameSetList m_frameSets;
    wxString m_groupName;
};

class ContentLayoutMap : public OrderedMap<ContentLayout>
{
public:
    ContentLayoutMap() { SetOwnsValues(true); }
};
