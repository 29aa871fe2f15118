/*
 * Event-driven reader for the preferences XML. The number StartElement answers for an element is
 * the state this class later sees for that element's content and end, and for its children's
 * start. A UserPrefs is created only when the root element is UserPrefs. The root's children
 * select the history, cart, options or colour states. CustomerData is handed to a sub-delegate,
 * whose result is copied in when the element ends. Text of File and Option elements collects in
 * m_text and is used and cleared at their end.
 */
#include "catalogue/UserPrefsParser.h"

#include "catalogue/CustomerDataParser.h"
#include "catalogue/UserPrefs.h"
#include "foundation/XMLAttributes.h"
#include "foundation/XMLExportable.h"
#include "render/ColourFunctions.h"

#include <wx/filename.h>

namespace {
// kSkip is zero and is also the state StartElement is given for the document root, which is why it
// dispatches to StartRoot.
enum State {
    kSkip = 0,
    kRoot = 1,
    kCustomerData = 2,
    kHistory = 3,
    kCart = 4,
    kFile = 5,
    kOptions = 6,
    kOption = 7,
    kColors = 8,
    kColor = 9
};
}

UserPrefsParser::UserPrefsParser() = default;

UserPrefsParser::~UserPrefsParser() = default;

int UserPrefsParser::StartElement(int state, const wxString& name, const wxArrayString& attributes,
                                  ParserDelegate** sub)
{
    if (state == kSkip)
        return StartRoot(name, attributes);
    // Without a UserPrefs root no element below it is read.
    if (!m_prefs)
        return kSkip;
    return StartChild(state, name, attributes, sub);
}

int UserPrefsParser::StartRoot(const wxString& name, const wxArrayString& attributes)
{
    if (name != "UserPrefs")
        return kSkip;
    m_prefs.reset(new UserPrefs);
    // Zero (or a missing attribute) keeps the default.
    const long lastUpdate = XMLExportable::ParseLong(GetAttribute(attributes, "lastUpdate"));
    const long checkInterval = XMLExportable::ParseLong(GetAttribute(attributes, "checkInterval"));
    if (lastUpdate != 0)
        m_prefs->SetLastUpdate(lastUpdate);
    if (checkInterval != 0)
        m_prefs->SetCheckInterval(checkInterval);
    return kRoot;
}

int UserPrefsParser::StartChild(int state, const wxString& name, const wxArrayString& attributes,
                                ParserDelegate** sub)
{
    if (state == kRoot) {
        if (name == "CustomerData") {
            // Each CustomerData element gets a fresh sub-parser, passed out through sub to receive
            // the element's content. This class keeps ownership until EndCustomerData.
            m_customerParser.reset(new CustomerDataParser);
            *sub = m_customerParser.get();
            return kCustomerData;
        }
        if (name == "History" || name == "ShoppingCart") {
            // m_cart stays as set until the next History or ShoppingCart element; EndFile reads it
            // to pick the list.
            m_cart = name == "ShoppingCart";
            return m_cart ? kCart : kHistory;
        }
        if (name == "Options")
            return kOptions;
        if (name == "Colors")
            return kColors;
        return kSkip;
    }
    if ((state == kHistory || state == kCart) && name == "File")
        return kFile;
    if (state == kOptions && name == "Option") {
        // With a repeated attribute the last one counts.
        for (size_t i = 0; i + 1 < attributes.GetCount(); i += 2) {
            if (attributes[i] == "name")
                m_optionName = attributes[i + 1];
        }
        // An Option without a name attribute is skipped, so its text is never collected.
        return FindAttribute(attributes, "name") ? kOption : kSkip;
    }
    wxString value;
    if (state == kColors && name == "Color" && FindAttribute(attributes, "value", &value)) {
        // Colours fill custom slots in document order (0, 1, 2, …). A Color without a value takes
        // no slot.
        m_prefs->SetCustomColour(m_colourIndex++, HexToColour(value));
        return kColor;
    }
    return kSkip;
}

void UserPrefsParser::Characters(int state, const wxString& text)
{
    // Text may arrive in several pieces, so it is appended here and cleared when the element ends.
    if (state == kFile || state == kOption)
        m_text += text;
}

void UserPrefsParser::EndElement(int state, const wxString& name)
{
    switch (state) {
    case kOption:
        // An empty name sets no option, but the text and name are still cleared for the next
        // Option.
        if (!m_optionName.empty())
            m_prefs->SetOption(m_optionName, m_text);
        m_optionName.clear();
        m_text.clear();
        break;
    case kFile: EndFile(); break;
    case kCustomerData: EndCustomerData(); break;
    default: break;
    }
}

void UserPrefsParser::EndFile()
{
    const wxString path = m_text;
    m_text.clear();
    // An empty File element adds nothing to either list.
    if (path.empty())
        return;
    // A document deleted since the last run leaves the history; the cart
    // keeps its entries so that the cart page can report them.
    if (m_cart)
        m_prefs->GetCartFiles().Add(path);
    else if (wxFileName::FileExists(path))
        m_prefs->GetHistory().Add(path);
}

void UserPrefsParser::EndCustomerData()
{
    if (!m_customerParser)
        return;
    // TakeCustomerData hands over ownership; when it answers null, the default customer data
    // stays.
    std::unique_ptr<CustomerData> data(m_customerParser->TakeCustomerData());
    if (data)
        m_prefs->GetCustomerData() = *data;
    // Dropped so that a later CustomerData element starts with a new parser.
    m_customerParser.reset();
}

UserPrefs* UserPrefsParser::TakeUserPrefs()
{
    // Ownership passes to the caller; a second call answers null.
    return m_prefs.release();
}
