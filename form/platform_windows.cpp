#include "form/platform.h"

#include "form/system_sound.h"

#include <QFont>

#include <windows.h>

#include <string>

namespace form::platform {

bool NeedsDisplayServer() {
    return false;
}

namespace {

std::wstring Wide(std::string_view utf8) {
    if (utf8.empty()) {
        return {};
    }
    const int size = static_cast<int>(utf8.size());
    const int length = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, wide.data(), length);
    return wide;
}

bool IsConsole(HANDLE handle) {
    DWORD mode = 0;
    return GetConsoleMode(handle, &mode) != 0;
}

// A console takes UTF-16 whatever its code page; a file or pipe gets UTF-8 as
// on Linux. False when the handle leads nowhere.
bool WriteTo(HANDLE handle, std::string_view text) {
    if (handle == nullptr || handle == INVALID_HANDLE_VALUE ||
        GetFileType(handle) == FILE_TYPE_UNKNOWN) {
        return false;
    }
    DWORD written = 0;
    if (IsConsole(handle)) {
        const std::wstring wide = Wide(text);
        return WriteConsoleW(handle, wide.data(), static_cast<DWORD>(wide.size()), &written,
                             nullptr) != 0;
    }
    return WriteFile(handle, text.data(), static_cast<DWORD>(text.size()), &written, nullptr) != 0;
}

bool WriteAll(HANDLE out, std::string_view output, HANDLE err, std::string_view error) {
    return (output.empty() || WriteTo(out, output)) && (error.empty() || WriteTo(err, error));
}

}  // namespace

void ShowCommandLineAnswer(std::string_view output, std::string_view error) {
    // Redirected by whoever started us (`distcalc --version > file`).
    if (WriteAll(GetStdHandle(STD_OUTPUT_HANDLE), output, GetStdHandle(STD_ERROR_HANDLE), error)) {
        return;
    }
    // Started from a console window: answer there, as a console program would.
    if (AttachConsole(ATTACH_PARENT_PROCESS)) {
        HANDLE console =
            CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE,
                        FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr);
        const bool written = WriteAll(console, output, console, error);
        if (console != INVALID_HANDLE_VALUE) {
            CloseHandle(console);
        }
        FreeConsole();
        if (written) {
            return;
        }
    }
    // Started from Explorer or a shortcut: there is nowhere to print.
    const std::wstring text = Wide(error.empty() ? output : error);
    MessageBoxW(nullptr, text.c_str(), L"distcalc",
                MB_OK | (error.empty() ? MB_ICONINFORMATION : MB_ICONERROR));
}

bool StartUpMayUseThreads() {
    return false;
}

void AddFontStandIns() {
    // A substitute is asked only when the family itself is not there.
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("Times New Roman"),
                              QStringLiteral("Liberation Serif"));
}

void FitToPixels(QFont& font) {
    font.setHintingPreference(QFont::PreferVerticalHinting);
}

SoundPlayer OpenSystemSound(const QByteArray&, const QByteArray&) {
    // The sound the user chose for "Default Beep" in the sound settings.
    return [] { MessageBeep(MB_OK); };
}

}  // namespace form::platform
