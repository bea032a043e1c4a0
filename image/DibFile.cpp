/*
 * Wraps a C stdio stream behind the file calls the DIB code uses. Each call tolerates a null
 * stream and then returns zero, false, -1 or EOF instead of touching it. The stream is closed on
 * destruction only when this object owns it, either through the constructor flag or through a
 * successful Open.
 */
#include "image/DibFile.h"

DibStdioFile::DibStdioFile(std::FILE* stream, bool closeOnDestruction)
    : stream_(stream), closeOnDestruction_(closeOnDestruction) {}

DibStdioFile::~DibStdioFile() {
    if (closeOnDestruction_) Close();
}

bool DibStdioFile::Open(const char* path, const char* mode) {
    // An owned stream is closed before the new one replaces it. A failed open leaves no stream and
    // no ownership, so later calls do nothing.
    if (closeOnDestruction_) Close();
    stream_ = std::fopen(path, mode);
    closeOnDestruction_ = stream_ != nullptr;
    return stream_ != nullptr;
}

bool DibStdioFile::Close() {
    if (!stream_) return false;
    const bool ok = std::fclose(stream_) == 0;
    // The pointer is cleared even when fclose fails, so the same stream is never closed twice.
    stream_ = nullptr;
    return ok;
}

std::size_t DibStdioFile::Read(void* buffer, std::size_t size, std::size_t count) {
    return stream_ ? std::fread(buffer, size, count, stream_) : 0;
}

std::size_t DibStdioFile::Write(const void* buffer, std::size_t size, std::size_t count) {
    return stream_ ? std::fwrite(buffer, size, count, stream_) : 0;
}

bool DibStdioFile::Seek(long offset, int origin) {
    return stream_ && std::fseek(stream_, offset, origin) == 0;
}

long DibStdioFile::Tell() { return stream_ ? std::ftell(stream_) : -1; }

// Size is measured by seeking to the end and then back to the saved position, so a read in
// progress keeps its place.
long DibStdioFile::Size() {
    if (!stream_) return -1;
    const long here = std::ftell(stream_);
    if (here < 0 || std::fseek(stream_, 0, SEEK_END) != 0) return -1;
    const long size = std::ftell(stream_);
    std::fseek(stream_, here, SEEK_SET);
    return size;
}

bool DibStdioFile::Flush() { return stream_ && std::fflush(stream_) == 0; }

// Reports true when there is no stream, so a read loop over a missing file ends at once.
bool DibStdioFile::Eof() { return !stream_ || std::feof(stream_) != 0; }

long DibStdioFile::Error() { return stream_ ? std::ferror(stream_) : -1; }

long DibStdioFile::GetChar() { return stream_ ? std::fgetc(stream_) : EOF; }
