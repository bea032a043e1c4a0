#pragma once

#include <cstddef>
#include <cstdio>

// The file an image encodes into. Only PutChar has a body here; a one-byte
// write is the same for every file kind.
class DibFile {
public:
    virtual ~DibFile() = default;
    virtual bool Close() = 0;
    virtual std::size_t Read(void* buffer, std::size_t size, std::size_t count) = 0;
    virtual std::size_t Write(const void* buffer, std::size_t size, std::size_t count) = 0;
    virtual bool Seek(long offset, int origin) = 0;
    virtual long Tell() = 0;
    virtual long Size() = 0;
    virtual bool Flush() = 0;
    virtual bool Eof() = 0;
    virtual long Error() = 0;
    virtual bool PutChar(unsigned char c) { return Write(&c, 1, 1) == 1; }
    virtual long GetChar() = 0;
};

// DibFile over a C stream. It closes the stream on destruction only when it
// opened the stream itself.
class DibStdioFile : public DibFile {
public:
    explicit DibStdioFile(std::FILE* stream = nullptr, bool closeOnDestruction = false);
    ~DibStdioFile() override;
    DibStdioFile(const DibStdioFile&) = delete;
    DibStdioFile& operator=(const DibStdioFile&) = delete;

    bool Open(const char* path, const char* mode);

    bool Close() override;
    std::size_t Read(void* buffer, std::size_t size, std::size_t count) override;
    std::size_t Write(const void* buffer, std::size_t size, std::size_t count) override;
    bool Seek(long offset, int origin) override;
    long Tell() override;
    long Size() override;
    bool Flush() override;
    bool Eof() override;
    long Error() override;
    long GetChar() override;

private:
    std::FILE* stream_;
    bool closeOnDestruction_;
};
