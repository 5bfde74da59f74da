// The split itself: the input copied into numbered pieces of a fixed number of characters.
#include "split_pages.h"

#include "messages.h"
#include "piece_name.h"
#include "text_mode.h"

#include <algorithm>
#include <filesystem>
#include <limits>
#include <string_view>
#include <system_error>

namespace {

constexpr std::int64_t unlimited = std::numeric_limits<std::int64_t>::max();

FileHandle openInput(const std::string& path) {
    FileHandle input(std::fopen(path.c_str(), "rb"));
    std::error_code error;
    if (input != nullptr && std::filesystem::is_directory(path, error)) input.reset();
    return input;
}

// A piece must never replace the input, even where a link gives the input the piece's name.
bool isInput(const std::string& piece, const std::string& input) {
    std::error_code error;
    return std::filesystem::exists(piece, error) && std::filesystem::equivalent(piece, input, error);
}

// The numbered pieces of one run, filled in order, each replaced when it already exists.
class PieceSeries {
public:
    PieceSeries(const std::string& input, std::int32_t size) : input_(input), size_(size < 1 ? unlimited : size) {}

    void copy(std::string_view text) {
        while (!text.empty()) {
            if (room_ == 0) startNext();
            const std::size_t count = static_cast<std::size_t>(std::min<std::int64_t>(room_, text.size()));
            if (!writer_.write(text.substr(0, count))) errorfile(name_);
            room_ -= count;
            text.remove_prefix(count);
        }
    }

    void finish() {
        if (!writer_.close()) errorfile(name_);
    }

private:
    void startNext() {
        finish();
        if (!FileToTextName(input_, name_, ++number_) || isInput(name_, input_) || !writer_.create(name_))
            errorfile(name_);
        std::printf("\t%s \n", name_.c_str());
        room_ = size_;
    }

    const std::string& input_;
    const std::int64_t size_;
    // Characters the open piece still takes. It starts at 0, so the first character opens piece
    // 1; with a size below 1 the room is unlimited and piece 1 takes the whole text.
    std::int64_t room_ = 0;
    std::int64_t number_ = 0;
    std::string name_;
    TextModeWriter writer_;
};

}   // namespace

std::int64_t filesize(std::FILE* stream) {
    const long position = std::ftell(stream);
    if (position < 0 || std::fseek(stream, 0, SEEK_END) != 0) return -1;
    const long length = std::ftell(stream);
    std::fseek(stream, position, SEEK_SET);
    return length;
}

void SplitPages(const std::string& path, std::int32_t size) {
    FileHandle input = openInput(path);
    if (input == nullptr) errorfile(path);
    const std::int64_t length = filesize(input.get());
    std::int64_t left = length < 0 ? unlimited : length;
    std::printf("Splitting %s into :\n", path.c_str());

    PieceSeries pieces(path, size);
    TextModeReader reader(input.get());
    // The length taken at the start bounds the copy, also when the file grows meanwhile.
    while (left > 0) {
        std::string_view text = reader.next();
        if (text.empty()) break;
        text = text.substr(0, static_cast<std::size_t>(std::min<std::int64_t>(left, text.size())));
        left -= text.size();
        pieces.copy(text);
    }
    pieces.finish();
    if (reader.failed()) errorfile(path);
}
