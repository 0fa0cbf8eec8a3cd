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

inline std::string PdfText(const std::filesystem::path& pdf)
{
    std::filesystem::path text = pdf;
    text += ".txt";
    QString program = "pdftotext";
    QString in = QString::fromStdString(Utf8FromPath(pdf)), out = QString::fromStdString(Utf8FromPath(text));
#ifdef _WIN32
    if (const QString linuxIn = LinuxFileName(pdf); !linuxIn.isEmpty()) {
        program = "Z:/usr/bin/pdftotext";
        in = linuxIn;
        // The text file is not there yet: named by its folder's Linux name.
        out = LinuxFileName(text.parent_path()) + "/" + QString::fromStdString(Utf8FromPath(text.filename()));
    }
#endif
    if (QProcess::execute(program, {"-layout", in, out}) != 0) return {};
    return ReadBytes(text);
}

}  // namespace mirute::test
