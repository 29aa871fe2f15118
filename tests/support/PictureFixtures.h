// Builds picture files for the tests and benchmarks: camera-like test
// patterns written by the toolkit, and the outside tools (ImageMagick,
// exiftool, libjpeg-turbo's programs) run with an argument list, no shell.
#pragma once

#include <wx/image.h>
#include <wx/string.h>

#include <string>
#include <vector>

class PictureFixtures
{
public:
    // Runs a program found on the PATH; its exit status, -1 when it did not
    // run or ended by a signal. Its output is thrown away.
    static int Run(const std::vector<wxString>& arguments);
    // Runs a program and answers what it wrote to its standard output.
    static std::string Output(const std::vector<wxString>& arguments);

    // A picture with smooth colour gradients, sharp edges and fine noise, so
    // that it compresses and scales like a photo. The same seed gives the
    // same picture.
    static wxImage Pattern(const wxSize& size, unsigned seed = 1);
    // Writes picture as a baseline JPEG (4:2:0) of the given quality.
    static bool SaveJpeg(const wxImage& picture, const wxString& path, int quality = 90);
    // The test pattern of that size and seed as a JPEG file.
    static bool SavePatternJpeg(const wxString& path, const wxSize& size, unsigned seed = 1, int quality = 85);
    static bool SavePng(const wxImage& picture, const wxString& path);
    // What libjpeg-turbo's djpeg decodes from a JPEG file at scale/8.
    static wxImage DecodeWithDjpeg(const wxString& path, unsigned scale);

    static bool WriteBytes(const wxString& path, const std::string& bytes);
    static std::string ReadBytes(const wxString& path);
};
