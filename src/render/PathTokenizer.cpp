/*
 * Splits path text into tokens by skipping separators and then reading a command letter, a number,
 * or a letter followed by its first number. A number without a letter keeps the previous command,
 * and NextArgument uses Next to require another number of one expected command.
 */
#include "render/PathTokenizer.h"

#include "render/SVGException.h"
#include "render/SVGNumber.h"

#include <cstring>
#include <string>

namespace {

bool IsSeparator(char c)
{
    return c != 0 && std::strchr(" ,\t\n\r", c) != nullptr;
}

bool IsCommand(char c)
{
    // Signs are in this set, so Next accepts them as a first character, but it then reads them as
    // the start of a number.
    return c != 0 && std::strchr("+-MmZzLlHhVvCcSsQqTtAaFfPp", c) != nullptr;
}

bool IsNumeric(char c)
{
    return c != 0 && std::strchr("0123456789.Ee", c) != nullptr;
}

bool IsSign(char c)
{
    return c == '+' || c == '-';
}

const size_t kMaxNumberLength = 255;

}

void PathTokenizer::SkipSeparators()
{
    while (IsSeparator(*m_text))
        ++m_text;
}

bool PathTokenizer::Next()
{
    SkipSeparators();
    const char c = *m_text;
    if (c == 0)
        return false;
    if (!IsCommand(c) && !IsNumeric(c))
        throw agg::svg::exception(std::string("path_tokenizer::next : Invalid Character ") + c);
    // A sign fails this test and falls through to ReadNumber.
    if (IsCommand(c) && !IsSign(c)) {
        m_lastCommand = c;
        ++m_text;
        SkipSeparators();
        // A letter at the end of the text, such as a closing Z, gives a token that has no number.
        if (*m_text == 0) {
            m_hasNumber = false;
            return true;
        }
    }
    ReadNumber();
    return true;
}

// All leading signs, then number characters; a sign directly after an
// exponent letter belongs to the number, any other sign ends it.
void PathTokenizer::ReadNumber()
{
    std::string number;
    while (IsSign(*m_text) && number.size() < kMaxNumberLength)
        number += *m_text++;
    // The length cap leaves any further characters in the text, where they begin the next token.
    // Example: "1e-5-2" reads "1e-5" and then stops at the second minus, because the character
    // before it is 5, so the next token is -2.
    while (number.size() < kMaxNumberLength) {
        const char c = *m_text;
        const bool exponentSign = IsSign(c) && !number.empty() && (number.back() == 'e' || number.back() == 'E');
        if (!IsNumeric(c) && !exponentSign)
            break;
        number += c;
        ++m_text;
    }
    m_lastNumber = ParseSVGNumber(number.c_str());
    m_hasNumber = true;
}

double PathTokenizer::NextArgument(char command)
{
    if (!Next())
        throw agg::svg::exception("parse_path: Unexpected end of path");
    // Example: if NextArgument('M') is called and meets "L 5", it throws, because L comes before M
    // has all its numbers.
    if (m_lastCommand != command)
        throw agg::svg::exception(std::string("parse_path: Command ") + command + ": bad or missing parameters");
    if (!m_hasNumber)
        throw agg::svg::exception("parse_path: Unexpected end of path");
    return m_lastNumber;
}
