#include "PictureFixtures.h"

#include <wx/mstream.h>


#include <cmath>
#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

// Starts the program with stdout on fd (or /dev/null when fd is -1).
pid_t Spawn(const std::vector<wxString>& arguments, int fd)
{
    std::vector<std::string> texts;
    for (const wxString& argument : arguments)
        texts.push_back(argument.utf8_string());
    std::vector<char*> argv;
    for (std::string& text : texts)
        argv.push_back(text.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (fd >= 0)
        posix_spawn_file_actions_adddup2(&actions, fd, STDOUT_FILENO);
    else
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    if (posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0)
        pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    return pid;
}

int Wait(pid_t pid)
{
    int status = 0;
    if (pid < 0 || waitpid(pid, &status, 0) != pid || !WIFEXITED(status))
        return -1;
    return WEXITSTATUS(status);
}

unsigned char Clamp(double value)
{
    return static_cast<unsigned char>(value < 0 ? 0 : value > 255 ? 255 : value);
}

}

int PictureFixtures::Run(const std::vector<wxString>& arguments)
{
    return Wait(Spawn(arguments, -1));
}

std::string PictureFixtures::Output(const std::vector<wxString>& arguments)
{
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0)
        return std::string();
    const pid_t pid = Spawn(arguments, pipeEnds[1]);
    close(pipeEnds[1]);
    std::string output;
    char buffer[65536];
    ssize_t count;
    while ((count = read(pipeEnds[0], buffer, sizeof(buffer))) > 0)
        output.append(buffer, static_cast<size_t>(count));
    close(pipeEnds[0]);
    Wait(pid);
    return output;
}

wxImage PictureFixtures::Pattern(const wxSize& size, unsigned seed)
{
    wxImage picture(size.x, size.y, false);
    unsigned char* pixel = picture.GetData();
    unsigned noise = seed * 2654435761u + 1;
    const double phase = seed * 0.7;
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            const double u = double(x) / size.x;
            const double v = double(y) / size.y;
            noise = noise * 1664525u + 1013904223u;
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
    return static_cast<bool>(file);
}

std::string PictureFixtures::ReadBytes(const wxString& path)
{
    std::ifstream file(path.utf8_string(), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}
