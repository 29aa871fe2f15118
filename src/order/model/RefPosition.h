// A repeat of a position of an earlier order: that order's number, the
// position's number, the copies and a promotion code.
#pragma once

#include "order/model/OwningList.h"

#include <wx/string.h>

#include <cstdint>

class RefPosition
{
public:
    RefPosition(const wxString& orderNumber, int64_t positionNumber, int64_t copyCount,
                const wxString& promotionCode)
        : m_orderNumber(orderNumber), m_positionNumber(positionNumber), m_copyCount(copyCount),
          m_promotionCode(promotionCode)
    {
    }

    const wxString& GetOrderNumber() const { return m_orderNumber; }
    int64_t GetPositionNumber() const { return m_positionNumber; }
    int64_t GetCopyCount() const { return m_copyCount; }
    const wxString& GetPromotionCode() const { return m_promotionCode; }

private:
    wxString m_orderNumber;
    int64_t m_positionNumber;
    int64_t m_copyCount;
    wxString m_promotionCode;
};

using RefPositionList = OwningList<RefPosition>;
