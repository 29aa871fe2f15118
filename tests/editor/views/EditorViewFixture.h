// The editing view of a spread over the editor's fixture book, for the view's
// window tests: inner spread 1 with two boxes on the left page and one on the
// right, each holding a picture of its own colour, and helpers that run an
// operation, send mouse events straight to the view and draw it.
//
// Drawn into 800 × 400 the spread lies at scale 0.2 from y = 50, so the
// first box (100, 100, 400, 300) has the device frame (20, 70, 80, 60).
#pragma once

#include "../EditorFixture.h"

#include "book/spreads/FacingPages.h"
#include "controls/ProgramEvents.h"
#include "editor/decorators/EditorDecoratorStack.h"
#include "editor/navigation/FacingNavigation.h"
#include "editor/views/EditLayoutView.h"
#include "support/PendingEvents.h"
#include "support/views/ViewTestHost.h"

#include <gtest/gtest.h>
#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/frame.h>

#include <memory>

class EditorViewFixture : public ::testing::Test
{
protected:
    const wxSize kDrawn{800, 400};

    void SetUp() override
    {
        m_view = std::make_unique<EditLayoutView>(new EditorDecoratorStack(new BookEditor(&m_fixture.document)));
        m_view->SetNavigationStrategy(new FacingNavigation(*m_fixture.document.GetBook()));
        m_view->SetCurrentUnit(1);
        m_spread = dynamic_cast<FacingPages*>(m_view->GetUnit());
        ASSERT_TRUE(m_spread && m_spread->GetLeftPage() && m_spread->GetRightPage());
        m_left = AddBox(*m_spread->GetLeftPage(), wxRect(100, 100, 400, 300), kRed);
        m_right = AddBox(*m_spread->GetLeftPage(), wxRect(700, 500, 300, 300), kGreen);
        m_other = AddBox(*m_spread->GetRightPage(), wxRect(200, 200, 500, 500), kBlue);
    }

    // A picture box filled with the colour; without a picture it draws the
    // empty-box look.
    ImageElement* AddBox(ElementContainer& page, const wxRect& rect, const wxColour& colour = wxColour())
    {
        ImageElement* box = m_fixture.AddImage(page, rect);
        if (colour.IsOk())
            box->GetImageHolder().SetProxy(Picture(rect.GetSize(), true, colour));
        return box;
    }

    void Run(int code)
    {
        wxCommandEvent event(EditorCommandEvent);
        event.SetInt(code);
        m_view->ProcessEvent(event);
    }

    // A mouse event at a device point, the left button held but on release.
    void Send(wxEventType type, const wxPoint& point, bool control = false)
    {
        wxMouseEvent event(type);
        event.SetPosition(point);
        event.m_leftDown = type != wxEVT_LEFT_UP;
        event.SetControlDown(control);
        m_view->ProcessEvent(event);
    }

    // Lays the spread out in the drawn size and answers what the view drew
    // over a magenta background.
    wxImage Drawn()
    {
        wxBitmap bitmap(kDrawn.x, kDrawn.y, 24);
        {
            wxMemoryDC dc(bitmap);
            dc.SetBackground(wxBrush(kBackground));
            dc.Clear();
            m_view->Draw(dc, wxRect(kDrawn));
        }
        return bitmap.ConvertToImage();
    }

    static wxColour ColourAt(const wxImage& image, const wxPoint& at)
    {
        return wxColour(image.GetRed(at.x, at.y), image.GetGreen(at.x, at.y), image.GetBlue(at.x, at.y));
    }

    // The view in a host canvas of a 500 × 400 frame at the screen point;
    // CloseHost takes the frame down again.
    ViewTestHost* ShowInHost(const wxPoint& at)
    {
        m_frame = new wxFrame(nullptr, wxID_ANY, "Editor", at, wxSize(500, 400));
        auto* host = new ViewTestHost(m_frame);
        m_frame->Show();
        host->SetView(m_view.get());
        DispatchPendingEvents();
        return host;
    }

    void CloseHost(ViewTestHost* host)
    {
        host->SetView(nullptr);
        m_frame->Destroy();
        DispatchPendingEvents();
    }

    std::vector<Element*>& Selection() { return m_view->GetEditor()->GetSelection(); }
    size_t BoxCount(ElementContainer& page) const { return page.GetElementCount(); }
    wxString LastStep()
    {
        const wxCommand* step = m_fixture.History().GetCurrentCommand();
        return step ? step->GetName() : wxString();
    }

    const wxColour kRed{220, 30, 30};
    const wxColour kGreen{30, 170, 60};
    const wxColour kBlue{40, 60, 210};
    const wxColour kBackground{255, 0, 255};

    EditorFixture m_fixture;
    std::unique_ptr<EditLayoutView> m_view;
    FacingPages* m_spread = nullptr;
    ImageElement* m_left = nullptr;
    ImageElement* m_right = nullptr;
    ImageElement* m_other = nullptr;
    wxFrame* m_frame = nullptr;
};
