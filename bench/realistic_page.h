// Generated pages of realistic markup at any size, for the benchmarks at the sizes users feel
// (1, 10 and 100 MB): headings, paragraphs with links and emphasis, lists and tables, about 80
// characters a line, CR LF line ends, the same bytes for the same size in every run.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace bench_support {

inline constexpr std::size_t MEGABYTE = 1 << 20;

// A page of about `bytes` bytes (never less), opening with a head and closing with its end tags.
inline std::string realisticPage(std::size_t bytes) {
    static constexpr const char* WORDS[] = {"markup", "editor",  "page",    "table", "heading", "link",
                                            "author", "browser", "section", "list",  "picture", "source"};
    std::uint32_t seed = 12345;
    auto next = [&seed](std::uint32_t range) {
        seed = seed * 1103515245u + 12345u;
        return (seed >> 16) % range;
    };
    auto sentence = [&](std::string& out, int words) {
        for (int w = 0; w < words; ++w) {
            if (w) out += ' ';
            out += WORDS[next(12)];
        }
    };
    std::string page =
        "<!DOCTYPE html>\r\n<HTML>\r\n<HEAD>\r\n<TITLE>A generated page</TITLE>\r\n</HEAD>\r\n<BODY>\r\n";
    page.reserve(bytes + 512);
    for (int section = 1; page.size() < bytes; ++section) {
        const int level = 1 + static_cast<int>(next(3));
        page += "<H" + std::to_string(level) + ">Section " + std::to_string(section) + " of the ";
        sentence(page, 2);
        page += "</H" + std::to_string(level) + ">\r\n";
        for (int paragraph = 0; paragraph < 3; ++paragraph) {
            page += "<P>";
            sentence(page, 8);
            page += " <A HREF=\"page" + std::to_string(next(100)) + ".htm\">";
            sentence(page, 2);
            page += "</A>\r\n<B>";
            sentence(page, 3);
            page += "</B> ";
            sentence(page, 9);
            page += ".</P>\r\n";
        }
        if (section % 3 == 0) {
            page += "<UL>\r\n";
            for (int item = 0; item < 4; ++item) {
                page += "<LI>";
                sentence(page, 6);
                page += "\r\n";
            }
            page += "</UL>\r\n";
        } else if (section % 3 == 1) {
            page += "<TABLE BORDER=1>\r\n";
            for (int row = 0; row < 3; ++row) {
                page += "<TR>";
                for (int cell = 0; cell < 4; ++cell) {
                    page += "<TD>";
                    sentence(page, 2);
                    page += "</TD>";
                }
                page += "</TR>\r\n";
            }
            page += "</TABLE>\r\n";
        }
    }
    page += "</BODY>\r\n</HTML>\r\n";
    return page;
}

// A realistic page of about `bytes` bytes inside `depth` nested DIV elements, for the work that
// goes up or down the elements holding a place.
inline std::string nestedPage(std::size_t bytes, int depth) {
    std::string page;
    for (int i = 0; i < depth; ++i) page += "<DIV CLASS=\"level\">";
    page += realisticPage(bytes);
    for (int i = 0; i < depth; ++i) page += "</DIV>";
    return page;
}

}   // namespace bench_support
