// pagesnip's split as a property: for random inputs and sizes the pieces give back the text.
#include "run_pagesnip.h"

#include <gtest/gtest.h>

#include <random>

namespace {

// The input as DOS text mode reads it: without CRs, up to the first Ctrl-Z.
std::string textModeRead(const std::string& bytes) {
    std::string text;
    for (char c : bytes) {
        if (c == '\x1a') break;
        if (c != '\r') text += c;
    }
    return text;
}

// A piece's bytes back as characters; fails the test on an LF without its CR or a stray CR.
std::string charactersOf(const std::string& piece) {
    std::string text;
    for (std::size_t i = 0; i < piece.size(); ++i) {
        if (piece[i] == '\r') {
            EXPECT_TRUE(i + 1 < piece.size() && piece[i + 1] == '\n') << "CR without LF at " << i;
            continue;
        }
        EXPECT_FALSE(piece[i] == '\n' && (i == 0 || piece[i - 1] != '\r')) << "LF without CR at " << i;
        text += piece[i];
    }
    return text;
}

std::string randomInput(std::mt19937& random) {
    // Mostly text, with line ends of every kind, lone CRs, binary bytes and now and then a Ctrl-Z.
    static const std::string alphabet = "<>abc \t\n\n\n\r\r\xe9\xc3\xa9\xff";
    std::uniform_int_distribution<std::size_t> length(0, 12000), pick(0, alphabet.size() - 1), rare(0, 20000);
    std::string bytes(length(random), ' ');
    for (char& c : bytes) c = rare(random) == 0 ? '\x1a' : rare(random) == 1 ? '\0' : alphabet[pick(random)];
    return bytes;
}

TEST(PagesnipProperty, PiecesJoinedGiveTheTextAndHoldExactlySizeCharacters) {
    std::mt19937 random(20251231);
    std::uniform_int_distribution<int> kilobytes(-1, 5);
    for (int round = 0; round < 150; ++round) {
        const std::string bytes = randomInput(random);
        const int sizeArgument = kilobytes(random);
        SCOPED_TRACE("round " + std::to_string(round) + ", size " + std::to_string(sizeArgument) + ", length " +
                     std::to_string(bytes.size()));
        TempFolder folder;
        writeFile(folder.path() / "in.page.htm", bytes);

        const RunResult run = runPagesnip(folder.path(), {"in.page.htm", std::to_string(sizeArgument)});

        ASSERT_EQ(run.exitCode, 0);
        const std::string text = textModeRead(bytes);
        const std::size_t size =
            sizeArgument < 1 ? text.size() : std::size_t{1024} * static_cast<unsigned>(sizeArgument);
        const std::size_t count = text.empty() ? 0 : (text.size() + size - 1) / size;
        const auto files = filesIn(folder.path());
        ASSERT_EQ(files.size(), count + 1);
        EXPECT_EQ(files.at("in.page.htm"), bytes);
        std::string joined, progress = "Splitting in.page.htm into :\n";
        for (std::size_t n = 1; n <= count; ++n) {
            const std::string name = "in.page" + std::to_string(n) + ".htm";
            progress += "\t" + name + " \n";
            const std::string characters = charactersOf(files.at(name));
            if (n < count)
                EXPECT_EQ(characters.size(), size) << name;
            else
                EXPECT_TRUE(!characters.empty() && characters.size() <= size) << name;
            joined += characters;
        }
        EXPECT_TRUE(joined == text);
        EXPECT_EQ(run.out, progress + banner());
    }
}

}   // namespace
