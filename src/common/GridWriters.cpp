#include "GridWriters.h"

#include "WorkbookCheck.h"
#include "platform/Paths.h"
#include "platform/safefiles/FileIdentity.h"
#include "platform/safefiles/SafeFileWriter.h"
#include "platform/safefiles/ScratchFiles.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <optional>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>
#include <xlsxwriter.h>

// The sheet limit is the spreadsheet library's own.
static_assert(kExcelSheetRows == LXW_ROW_MAX);

namespace {

constexpr const char* kHtmlHead =
    "<!DOCTYPE html>\r\n<html>\r\n<head>\r\n<meta charset=\"utf-8\">\r\n</head>\r\n<body>\r\n"
    "<table border=\"1\" cellspacing=\"0\" cellpadding=\"2\">\r\n";
constexpr const char* kHtmlTail = "</table>\r\n</body>\r\n</html>\r\n";

// Appends a text as UTF-8; the plain ASCII of numbers and dates byte by byte.
void AppendUtf8(std::string& out, const QString& text) {
    const bool ascii = std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x80; });
    if (!ascii) {
        out += text.toStdString();
        return;
    }
    for (QChar c : text)
        out += static_cast<char>(c.unicode());
}

void AppendTextLine(std::string& out, std::span<const QString> cells) {
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (i > 0)
            out += '\t';
        AppendUtf8(out, cells[i]);
    }
}

void AppendHtmlRow(std::string& out, std::span<const QString> cells, const char* cellTag) {
    static const QString specials = QStringLiteral("<>&\"");
    out += "<tr>";
    for (const QString& cell : cells) {
        out += '<';
        out += cellTag;
        out += '>';
        const bool plain =
            std::none_of(cell.begin(), cell.end(), [](QChar c) { return specials.contains(c); });
        AppendUtf8(out, plain ? cell : cell.toHtmlEscaped());
        out += "</";
        out += cellTag;
        out += '>';
    }
    out += "</tr>\r\n";
}

// The text and HTML layouts, a piece at a time: the titles (with the head of the page), one row
// (with the line end before it), the end.
void AppendTitles(std::string& out, bool html, std::span<const QString> titles) {
    if (html) {
        out += kHtmlHead;
        AppendHtmlRow(out, titles, "th");
    } else {
        AppendTextLine(out, titles);
    }
}

void AppendRow(std::string& out, bool html, std::span<const QString> cells) {
    if (html) {
        AppendHtmlRow(out, cells, "td");
    } else {
        out += "\r\n";
        AppendTextLine(out, cells);
    }
}

void AppendEnd(std::string& out, bool html) {
    if (html)
        out += kHtmlTail;
}

std::string LayoutBytes(const GridTexts& grid, bool html) {
    std::string out;
    AppendTitles(out, html, grid.titles);
    for (const QStringList& row : grid.rows)
        AppendRow(out, html, row);
    AppendEnd(out, html);
    return out;
}

// Text and HTML: the pieces are made in one reused buffer and go through a SafeFileWriter.
class TextGridWriter : public GridFileWriter {
public:
    TextGridWriter(const QString& path, bool html) : file_(path.toStdString()), html_(html) {}

    void Titles(std::span<const QString> titles) override {
        line_.clear();
        AppendTitles(line_, html_, titles);
        file_.write(line_);
    }

    void Row(std::span<const QString> cells) override {
        line_.clear();
        AppendRow(line_, html_, cells);
        file_.write(line_);
    }

    bool Complete() override {
        line_.clear();
        AppendEnd(line_, html_);
        file_.write(line_);
        return file_.ok();
    }

    bool PutInPlace() override { return file_.commit(); }
    int Error() const override { return file_.error(); }

private:
    SafeFileWriter file_;
    bool html_;
    std::string line_;
};

// A private folder for the spreadsheet library's scratch files, ".<workbook's name>.parts-XXXXXX"
// beside the workbook (on the disk the workbook goes to, not in the system's temporary folder; the
// name shortened as a scratch file's is), removed with whatever the library left in it when it goes.
// It is named in the scratch-file list before it is made and held while it lives, so that the next
// start removes it when a kill left it.
class ScratchFolder {
public:
    explicit ScratchFolder(const std::string& workbook) {
        const std::string prefix = AbsolutePath(FolderOf(workbook) + "/" + ScratchFolderPrefix(workbook));
        const bool listable = prefix[0] == '/' && !HasControlCharacter(prefix);
        for (int attempt = 0; attempt < 100 && fd_ < 0; ++attempt) {
            path_ = prefix + RandomNamePart();
            listed_ = listable && AddToScratchList(path_);
            if (::mkdir(path_.c_str(), 0700) != 0) {
                error_ = errno;
                Unlist();
                if (error_ != EEXIST)
                    break;
                continue;
            }
            // A clean-up may take the empty folder before it is held: another one is made. On a file
            // system without locks it is used unheld.
            fd_ = ::open(path_.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
            const bool locked = fd_ >= 0 && ::flock(fd_, LOCK_EX | LOCK_NB) == 0;
            const bool held = fd_ >= 0 && (locked || errno != EWOULDBLOCK) && StillNamed(fd_, path_) &&
                              ::fstat(fd_, &made_) == 0;
            if (!held) {
                error_ = errno != 0 ? errno : EEXIST;
                const bool replaced = fd_ >= 0 && !StillNamed(fd_, path_);
                if (fd_ >= 0)
                    ::close(fd_);
                fd_ = -1;
                if (!replaced)
                    ::rmdir(path_.c_str()); // the empty folder made here
                Unlist();
                if (!replaced && error_ != EWOULDBLOCK)
                    break;
            }
        }
        if (fd_ < 0)
            path_.clear();
        else
            error_ = 0;
    }
    ~ScratchFolder() {
        if (fd_ < 0)
            return;
        // Only the very folder made here, and only its files.
        const Look now = LookAt(path_);
        if (now.exists && S_ISDIR(now.st.st_mode) && SameFile(now.st, made_)) {
            std::error_code ec;
            for (const auto& entry : std::filesystem::directory_iterator(path_, ec))
                if (entry.is_regular_file(ec) && !entry.is_symlink(ec))
                    std::filesystem::remove(entry.path(), ec);
            if (::rmdir(path_.c_str()) == 0)
                Unlist();
        } else if (!now.exists && now.error == 0) {
            Unlist();
        }
        ::close(fd_);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    // "" when it could not be made; error() tells why.
    std::string& path() { return path_; }
    int error() const { return error_; }

private:
    void Unlist() {
        if (listed_)
            DropFromScratchList(path_);
        listed_ = false;
    }

    std::string path_;
    int error_ = 0;
    int fd_ = -1; // held while the folder is in use
    bool listed_ = false;
    struct stat made_ {};
};

// Why a scratch file of the library's came out short, which the library does not say: a full disk
// when the disk has not the room of the workbook's parts left now that their scratch files are
// gone (a workbook packs to a tenth of them, or less; a MiB at least), otherwise an error of input
// and output.
int ShortScratchFileError(const std::string& folder, std::uint64_t workbookBytes) {
    struct statvfs disk {};
    if (::statvfs(folder.c_str(), &disk) != 0)
        return EIO;
    const std::uint64_t room = static_cast<std::uint64_t>(disk.f_bavail) * disk.f_frsize;
    return room < std::max<std::uint64_t>(workbookBytes * 16, 1 << 20) ? ENOSPC : EIO;
}

// Excel: libxlsxwriter in its constant-memory mode (each row goes to its scratch storage as the
// next begins) writes the workbook into the SafeFileWriter's temporary file.
class XlsxGridWriter : public GridFileWriter {
public:
    XlsxGridWriter(const QString& path, std::uint32_t sheetRows)
        : file_(path.toStdString()), sheetRows_(std::max<std::uint32_t>(sheetRows, 2)) {
        if (!file_.ok())
            return;
        scratch_.emplace(file_.targetPath());
        if (scratch_->path().empty()) {
            error_ = scratch_->error();
            return;
        }
        lxw_workbook_options options{};
        options.constant_memory = LXW_TRUE;
        options.tmpdir = scratch_->path().data();
        book_ = workbook_new_opt(file_.temporaryPath().c_str(), &options);
        if (book_ == nullptr)
            return;
        bold_ = workbook_add_format(book_);
        format_set_bold(bold_);
        ok_ = true;
    }

    ~XlsxGridWriter() override {
        if (book_ != nullptr)
            lxw_workbook_free(book_); // given up: nothing more is written
    }

    void Titles(std::span<const QString> titles) override {
        titles_.assign(titles.begin(), titles.end());
        NewSheet();
    }

    void Row(std::span<const QString> cells) override {
        if (row_ >= sheetRows_)
            NewSheet();
        WriteCells(cells, nullptr);
    }

    bool Complete() override {
        if (book_ == nullptr)
            return false;
        // Each sheet's rows wait in a scratch file whose writes the library does not check.
        for (lxw_worksheet* sheet : sheets_) {
            errno = 0;
            if (ok_ && sheet->optimize_tmpfile != nullptr &&
                (std::fflush(sheet->optimize_tmpfile) != 0 || std::ferror(sheet->optimize_tmpfile) != 0))
                Fail(errno != 0 ? errno : ShortScratchFileError(scratch_->path(), 0));
        }
        errno = 0;
        if (workbook_close(book_) != LXW_NO_ERROR)
            Fail(errno != 0 ? errno : EIO); // a write into the temporary file
        book_ = nullptr;
        // Its parts went through scratch files too: a part cut short is found in the finished file.
        struct stat st {};
        if (ok_ && !IsWholeWorkbook(file_.temporaryPath()))
            Fail(ShortScratchFileError(scratch_->path(), ::stat(file_.temporaryPath().c_str(), &st) == 0
                                                             ? static_cast<std::uint64_t>(st.st_size)
                                                             : 0));
        return ok_;
    }

    bool PutInPlace() override { return ok_ && file_.commit(); }
    int Error() const override { return file_.error() != 0 ? file_.error() : error_; }

private:
    void Fail(int error) {
        if (ok_)
            error_ = error;
        ok_ = false;
    }

    void NewSheet() {
        if (!ok_)
            return;
        sheet_ = workbook_add_worksheet(book_, nullptr);
        ok_ = sheet_ != nullptr;
        if (ok_)
            sheets_.push_back(sheet_);
        row_ = 0;
        WriteCells(titles_, bold_);
    }

    void WriteCells(std::span<const QString> cells, lxw_format* format) {
        if (!ok_)
            return;
        for (std::size_t column = 0; ok_ && column < cells.size(); ++column) {
            cell_.clear();
            AppendUtf8(cell_, cells[column]);
            ok_ = worksheet_write_string(sheet_, row_, static_cast<lxw_col_t>(column), cell_.c_str(),
                                         format) == LXW_NO_ERROR;
        }
        ++row_;
    }

    SafeFileWriter file_;                  // its temporary file is the workbook
    std::optional<ScratchFolder> scratch_; // made once the workbook's temporary file is
    std::uint32_t sheetRows_;
    lxw_workbook* book_ = nullptr;
    lxw_format* bold_ = nullptr;
    lxw_worksheet* sheet_ = nullptr;
    std::vector<lxw_worksheet*> sheets_;
    lxw_row_t row_ = 0;
    bool ok_ = false;
    int error_ = 0;
    std::vector<QString> titles_;
    std::string cell_;
};

} // namespace

std::unique_ptr<GridFileWriter> NewGridFileWriter(int kind, const QString& path, std::uint32_t sheetRows) {
    switch (kind) {
    case GridAsText:
    case GridAsHtml:
        return std::make_unique<TextGridWriter>(path, kind == GridAsHtml);
    case GridAsExcel:
        return std::make_unique<XlsxGridWriter>(path, sheetRows);
    default:
        return nullptr;
    }
}

bool WriteGridFile(int kind, const QString& path, const GridTexts& grid, std::uint32_t sheetRows) {
    std::unique_ptr<GridFileWriter> writer = NewGridFileWriter(kind, path, sheetRows);
    if (writer == nullptr)
        return false;
    writer->Titles(grid.titles);
    for (const QStringList& row : grid.rows)
        writer->Row(row);
    return writer->Finish();
}

std::string GridTextBytes(const GridTexts& grid) {
    return LayoutBytes(grid, false);
}

std::string GridHtmlBytes(const GridTexts& grid) {
    return LayoutBytes(grid, true);
}

QString GridExportFileName(const QString& chosen, int kind) {
    static const char* const extensions[] = {"", ".txt", ".xlsx", ".html"};
    if (kind < GridAsText || kind > GridAsHtml)
        return chosen;
    const QString added = QLatin1String(extensions[kind]);
    const QString ext = ExtractFileExt(chosen);
    const QString capitalised = added.left(2).toUpper() + added.mid(2);
    if (ext == added || ext == added.toUpper() || ext == capitalised)
        return chosen;
    return chosen + added;
}
