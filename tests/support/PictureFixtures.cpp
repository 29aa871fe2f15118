/*
 * Tool runs go through RunTool with UTF-8 arguments and no input, and the test pattern is computed
 * pixel by pixel from the seed alone, so that it repeats exactly.
 */
#include "PictureFixtures.h"

#include "RunTool.h"

#include <wx/mstream.h>

#include <cmath>
#include <fstream>
#include <iterator>

namespace {

std::vector<std::string> Utf8(const std::vector<wxString>& arguments)
{
    std::vector<std::string> texts;
    for (const wxString& argument : arguments)
        texts.push_back(argument.utf8_string());
    return texts;
}

unsigned char Clamp(double value)
{
    // Values are clamped to 0..255 before the cast, since converting an out-of-range double to
    // unsigned char is undefined.
    return static_cast<unsigned char>(value < 0 ? 0 : value > 255 ? 255 : value);
}

}

int PictureFixtures::Run(const std::vector<wxString>& arguments)
{
    std::string ignored;
    return RunTool(Utf8(arguments), {}, &ignored);
}

std::string PictureFixtures::Output(const std::vector<wxString>& arguments)
{
    std::string output;
    // The exit status is ignored; a failed run gives whatever output was collected, possibly none.
    RunTool(Utf8(arguments), {}, &output);
    return output;
}

wxImage PictureFixtures::Pattern(const wxSize& size, unsigned seed)
{
    wxImage picture(size.x, size.y, false);
    unsigned char* pixel = picture.GetData();
    // Both the noise generator's start and the phase depend on the seed only, so equal seeds give
    // equal pictures.
    unsigned noise = seed * 2654435761u + 1;
    const double phase = seed * 0.7;
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            const double u = double(x) / size.x;
            const double v = double(y) / size.y;
            noise = noise * 1664525u + 1013904223u;
            // One linear congruential step per pixel; its top four bits (0..15) less 7.5 give
            // grain between -7.5 and 7.5.
            const double grain = double(noise >> 28) - 7.5;
            // A bright sky over a darker, textured ground with a sharp horizon.
            const bool ground = v > 0.55 + 0.1 * std::sin(u * 6.0 + phase);
            const double texture = ground ? 40.0 * std::sin(x * 0.05 + phase) * std::sin(y * 0.07) : 0.0;
            *pixel++ = Clamp((ground ? 90 : 120 + 100 * v) + texture + grain);
            *pixel++ = Clamp((ground ? 110 - 40 * u : 160 + 60 * v) + texture + grain);
            *pixel++ = Clamp((ground ? 60 : 230 - 30 * u) + grain);
        }
    }
    return picture;
}

bool PictureFixtures::SaveJpeg(const wxImage& picture, const wxString& path, int quality)
{
    wxImage copy(picture);
    copy.SetOption(wxIMAGE_OPTION_QUALITY, quality);
    return copy.SaveFile(path, wxBITMAP_TYPE_JPEG);
}

bool PictureFixtures::SavePatternJpeg(const wxString& path, const wxSize& size, unsigned seed, int quality)
{
    return SaveJpeg(Pattern(size, seed), path, quality);
}

bool PictureFixtures::SavePng(const wxImage& picture, const wxString& path)
{
    return picture.SaveFile(path, wxBITMAP_TYPE_PNG);
}

wxImage PictureFixtures::DecodeWithDjpeg(const wxString& path, unsigned scale)
{
    // djpeg scales by scale/8, so scale 4 gives half size; its PNM output is decoded from memory,
    // and a failed run leaves the picture without data.
    const std::string pnm = Output({"djpeg", "-scale", wxString::Format("%u/8", scale), "-pnm", path});
    wxMemoryInputStream stream(pnm.data(), pnm.size());
    wxImage picture;
    picture.LoadFile(stream, wxBITMAP_TYPE_PNM);
    return picture;
}

bool PictureFixtures::WriteBytes(const wxString& path, const std::string& bytes)
{
    std::ofstream file(path.utf8_string(), std::ios::binary | std::ios::trunc);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // The stream's state after the write tells whether both the open and the write succeeded.
    return static_cast<bool>(file);
}

std::string PictureFixtures::ReadBytes(const wxString& path)
{
    std::ifstream file(path.utf8_string(), std::ios::binary);
    // A file that cannot be opened gives an empty string.
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}
