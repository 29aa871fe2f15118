// Something offered only for certain page positions (a PageRange mask).
#pragma once

class RangeRestricted
{
public:
    explicit RangeRestricted(int mask) : m_mask(mask) {}
    virtual ~RangeRestricted() = default;

    int GetMask() const { return m_mask; }
    // True when every requested position is in the mask; 0 is always allowed.
    bool Allows(int requested) const { return (m_mask & requested) == requested; }

protected:
    void AddToMask(int mask) { m_mask |= mask; }

private:
    int m_mask;
};
