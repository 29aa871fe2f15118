// Splits SVG path data (and polygon point lists) into tokens: a command
// letter, a number, or both. A number without a new letter keeps the last
// command, so commands repeat with further sets of numbers.
#pragma once

class PathTokenizer
{
public:
    explicit PathTokenizer(const char* text) : m_text(text) {}

    // Advances to the next token; false at the end of the text. Throws on a
    // character that is no separator, command or number character.
    bool Next();
    // Advances to the next number of command; throws when the text ends or
    // another command letter comes first.
    double NextArgument(char command);

    char GetLastCommand() const { return m_lastCommand; }
    bool HasNumber() const { return m_hasNumber; }
    double GetLastNumber() const { return m_lastNumber; }

private:
    void SkipSeparators();
    void ReadNumber();

    const char* m_text;
    char m_lastCommand = 0;
    bool m_hasNumber = false;
    double m_lastNumber = 0.0;
};
