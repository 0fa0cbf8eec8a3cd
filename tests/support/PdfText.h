#pragma once
// The text of a PDF file as poppler's pdftotext reads it, one page after
// another; empty when pdftotext cannot be run or fails.
#include <QProcess>
#include <QString>
#include <QStringList>
#include <filesystem>
#include <string>

#include "records/Utf8Path.h"
#include "tests/support/RecordTestSupport.h"

#ifdef _WIN32
#include <windows.h>
#endif

namespace mirute::test {

#ifdef _WIN32
// Under Wine the Windows tests run Linux's own pdftotext: Wine starts a
// Linux program as it starts a Windows one, and the files are named to it
// by their Linux names. Empty on a real Windows.
inline QString LinuxFileName(const std::filesystem::path& file)
{
    using UnixName = char* (*)(const wchar_t*);
    const auto unixName = reinterpret_cast<UnixName>(
        reinterpret_cast<void*>(::GetProcAddress(::GetModuleHandleW(L"kernel32.dll"), "wine_get_unix_file_name")));
    if (unixName == nullptr) return {};
    char* name = unixName(file.c_str());
    if (name == nullptr) return {};
    const QString result = QString::fromUtf8(name);
    ::HeapFree(::GetProcessHeap(), 0, name);
    return result;
}
#endif

#ifdef _WIN32
// Runs a Linux shell command under Wine, which starts a Linux program from
// CreateProcessW but hands back no process to wait for: the command ends
// by putting `done` in place, which is awaited for up to a minute.
inline bool RunUnderLinux(const QString& command, const QStringList& arguments, const std::filesystem::path& done)
{
    std::wstring line = L"\"Z:/bin/sh\" \"-c\" \"" + QString(command).replace("\"", "\\\"").toStdWString() + L"\" sh";
    for (const QString& argument : arguments) line += L" \"" + argument.toStdWString() + L"\"";
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION started{};
    if (!::CreateProcessW(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &started))
        return false;
    if (started.hThread != nullptr) ::CloseHandle(started.hThread);
    if (started.hProcess != nullptr) ::CloseHandle(started.hProcess);
    for (int waited = 0; waited < 600; ++waited) {
        std::error_code ignored;
        if (std::filesystem::exists(done, ignored)) return true;
        ::Sleep(100);
    }
    return false;
}
#endif

inline std::string PdfText(const std::filesystem::path& pdf)
{
    std::filesystem::path text = pdf;
    text += ".txt";
    std::error_code ignored;   // never the text of an earlier print
    std::filesystem::remove(text, ignored);
    const QStringList arguments = {"-layout", QString::fromStdString(Utf8FromPath(pdf)),
                                   QString::fromStdString(Utf8FromPath(text))};
#ifdef _WIN32
    if (const QString linuxPdf = LinuxFileName(pdf); !linuxPdf.isEmpty()) {
        // The text file is not there yet: named by its folder's Linux name.
        const QString linuxText =
            LinuxFileName(text.parent_path()) + "/" + QString::fromStdString(Utf8FromPath(text.filename()));
        // Written under another name and renamed when whole.
        if (!RunUnderLinux("pdftotext -layout \"$1\" \"$2.part\" && mv \"$2.part\" \"$2\"", {linuxPdf, linuxText}, text))
            return {};
        return ReadBytes(text);
    }
#endif
    if (QProcess::execute("pdftotext", arguments) != 0) return {};
    return ReadBytes(text);
}

}  // namespace mirute::test
