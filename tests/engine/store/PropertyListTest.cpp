// Reading property lists: the values of good files, and errors naming file and place for bad ones.
#include <gtest/gtest.h>

#include <random>

#include "engine/store/PropertyList.h"
#include "tests/engine/store/TempDir.h"

using engine::PropertyList;
using engine::Value;

namespace {

// A canonical text form of a value, so that whole trees compare in one assertion.
std::string dump(const Value& v)
{
    // Entries come out in the dictionary's own iteration order, each closed by a semicolon, so a
    // dictionary with one entry gives {a:'1';}.
    if (v.isDictionary()) {
        std::string out = "{";
        for (auto& [k, child] : v.asDictionary()) out += k + ":" + dump(child) + ";";
        return out + "}";
    }
    if (v.isArray()) {
        std::string out = "[";
        for (auto& child : v.asArray()) out += dump(child) + ",";
        return out + "]";
    }
    // Null is written without quotes, which keeps it apart from the text 'null'. The quotes below
    // also make empty texts and outer spaces visible.
    if (v.isNull()) return "null";
    return "'" + v.asString() + "'";
}

std::string plist(const std::string& body)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
           "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
           "<plist version=\"1.0\">\n" +
           body + "\n</plist>\n";
}

TEST(PropertyListTest, ReadsNestedValuesWithScalarsAsText)
{
    auto result = PropertyList::parse(plist(R"(<dict>
  <!-- a comment is skipped -->
  <key>ONIGIRI</key>
  <dict>
    <key>1</key>
    <dict>
      <key>NAME</key><string>ゆげみ &amp; 大根 &lt;特&gt;</string>
      <key>PRICE</key><integer> 120 </integer>
      <key>RATE</key><real>-0.5e1</real>
      <key>NEW</key><true/>
      <key>OLD</key><false/>
      <key>NOTE</key><string><![CDATA[<raw> & text]]></string>
      <key>SPACED</key><string>  two  spaces  </string>
      <key>EMPTY</key><string></string>
    </dict>
  </dict>
  <key>SET</key>
  <array><string>1</string><integer>2</integer><array/><dict/></array>
</dict>)"),
                                      "ONIGIRI.plist");
    ASSERT_TRUE(result.ok()) << result.error;
    // The expected text lists keys in sorted order, not in file order. Spaces around the integer
    // are dropped while those in a string stay, and the real keeps its spelling "-0.5e1" instead
    // of becoming -5. Entities are decoded, but CDATA content is taken as it stands.
    EXPECT_EQ(dump(result.value),
              "{ONIGIRI:{1:{EMPTY:'';NAME:'ゆげみ & 大根 <特>';NEW:'true';NOTE:'<raw> & text';OLD:'false';"
              "PRICE:'120';RATE:'-0.5e1';SPACED:'  two  spaces  ';};};SET:['1','2',[],{},];}");
    // Numbers and flags are held as text and converted only when asked for, so "120" gives 120 and
    // "true" gives true.
    EXPECT_EQ(result.value["ONIGIRI"]["1"]["PRICE"].asInt(), 120);
    EXPECT_TRUE(result.value["ONIGIRI"]["1"]["NEW"].asBool());
}

TEST(PropertyListTest, AcceptsABareTopValueAndWindowsLineEnds)
{
    // The plist element may be left out, in which case the array itself is the top value.
    auto bare = PropertyList::parse("<array><string>a</string></array>", "bare.plist");
    ASSERT_TRUE(bare.ok()) << bare.error;
    EXPECT_EQ(dump(bare.value), "['a',]");

    // The input starts with a UTF-8 byte order mark, which must be skipped. XML readers turn a CR
    // LF pair into one line feed, so the string comes back as "a\nb".
    auto crlf = PropertyList::parse(
        "\xEF\xBB\xBF<plist>\r\n<dict>\r\n<key>k</key>\r\n<string>a\r\nb</string>\r\n"
        "</dict>\r\n</plist>\r\n",
        "crlf.plist");
    ASSERT_TRUE(crlf.ok()) << crlf.error;
    EXPECT_EQ(crlf.value["k"].asString(), "a\nb");
}

// Each case is one bad input with the place and the wording its error must contain. They cover
// broken XML, well-formed XML that is not a property list, and bytes that are not UTF-8.
TEST(PropertyListTest, MalformedInputGivesAnErrorNamingFileAndPlace)
{
    struct Case {
        const char* name;
        std::string xml;
        const char* where;  // "line L, column C", or "" when the file has no place to point at
        const char* what;
    };
    // A missing value is reported at its key, a duplicate at the second key, and bad content at
    // the opening tag of its element. Columns start at 1 and count characters: in the ゆげみ case 22
    // characters of tags, 3 of text and 9 of end tag put <bad/> at column 35, where counting bytes
    // would give 41. For bad UTF-8 the place is the first byte of the faulty sequence, so the
    // Shift_JIS name is at column 9, right after <string>.
    const Case cases[] = {
        {"unclosed tag", "<plist>\n<dict>\n<key>a</key>\n<string>x</string>\n", "line 4", "ends before every element"},
        {"mismatched end tag", "<plist><dict>\n<key>a</key><string>x</dict></plist>", "line 2, column 24", "mismatch"},
        {"key without value at the end", "<plist><dict>\n<key>a</key>\n</dict></plist>", "line 2, column 1",
         "key \"a\" has no value"},
        {"key followed by a key", "<plist><dict>\n<key>a</key>\n<key>b</key><string>x</string>\n</dict></plist>",
         "line 2, column 1", "key \"a\" has no value"},
        {"value without key", "<plist><dict>\n  <string>x</string>\n</dict></plist>", "line 2, column 3",
         "<string> without a <key>"},
        {"unknown element", "<plist><dict><key>a</key>\n<dictionary/></dict></plist>", "line 2, column 1",
         "unknown element <dictionary>"},
        {"unknown top element", "<html><body/></html>", "line 1, column 1", "unknown element <html>"},
        {"duplicate key", "<plist><dict><key>a</key><string>1</string>\n<key>a</key><string>2</string></dict></plist>",
         "line 2, column 1", "appears twice"},
        {"text outside elements", "<plist><dict><key>a</key>\nloose<string>1</string></dict></plist>",
         "line 2, column 1", "text \"loose\" outside any element"},
        {"element inside a string", "<plist><array><string>a<b>c</b></string></array></plist>", "line 1, column 24",
         "<b> inside <string>"},
        {"integer that is not one", "<plist><array>\n<integer>12a</integer></array></plist>", "line 2, column 1",
         "not an integer"},
        {"empty integer", "<plist><array><integer/></array></plist>", "line 1, column 15", "not an integer"},
        {"real that is not one", "<plist><array><real>one</real></array></plist>", "line 1, column 15", "not a number"},
        {"true with content", "<plist><array><true>no</true></array></plist>", "line 1, column 15", "must be empty"},
        {"two values in plist", "<plist><dict/>\n<dict/></plist>", "line 2, column 1", "more than one value"},
        {"empty plist", "<plist>\n</plist>", "line 1, column 1", "holds no value"},
        {"place counted in characters", "<plist><array><string>ゆげみ</string><bad/></array></plist>",
         "line 1, column 35", "unknown element <bad>"},
        {"empty file", "", "line 1, column 1", ""},
        {"only whitespace", "  \n\n ", "", ""},
        {"not XML", "ONIGIRI = { 1 = 2 }", "line 1", "No document element"},
        // Bytes that are not UTF-8 are refused where they stand, in a text or anywhere else.
        {"Shift_JIS name", "<plist><dict><key>NAME</key>\n<string>\x82\xe4\x82\xb0</string></dict></plist>",
         "line 2, column 9", "the byte 0x82 is not UTF-8"},
        {"stray continuation after text", "<plist><array><string>ゆげ\x80</string></array></plist>",
         "line 1, column 25", "the byte 0x80 is not UTF-8"},
        {"overlong slash", "<plist><array><string>\xc0\xaf</string></array></plist>", "line 1, column 23",
         "0xC0 is not UTF-8"},
        {"overlong three bytes", "<plist><array><string>\xe0\x80\xaf</string></array></plist>", "line 1, column 23",
         "0xE0 is not UTF-8"},
        {"surrogate", "<plist><array><string>\xed\xa0\x80</string></array></plist>", "line 1, column 23",
         "0xED is not UTF-8"},
        {"beyond U+10FFFF", "<plist><array><string>\xf4\x90\x80\x80</string></array></plist>", "line 1, column 23",
         "0xF4 is not UTF-8"},
        {"cut-off sequence at the end", "<plist><array><string>x</string></array></plist>\xe3\x81", "line 1, column 49",
         "0xE3 is not UTF-8"},
        {"Latin-1 in a key", "<plist><dict><key>caf\xe9</key><string>1</string></dict></plist>", "line 1, column 22",
         "0xE9 is not UTF-8"},
        {"surrogate by reference", "<plist><array><string>&#xD800;</string></array></plist>", "line 1, column 15",
         "not Unicode text"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto result = PropertyList::parse(c.xml, "TABLE.plist");
        ASSERT_FALSE(result.ok());
        // A failed parse must not hand out the part of the tree read so far.
        EXPECT_TRUE(result.value.isNull());
        // Searching backwards from position 0 can match only at the start, so this tests that the
        // error begins with the file name.
        EXPECT_EQ(result.error.rfind("TABLE.plist: ", 0), 0u) << result.error;
        // An empty expected place is found in every string, so such a case checks only the other
        // parts.
        EXPECT_NE(result.error.find(c.where), std::string::npos) << result.error;
        EXPECT_NE(result.error.find(c.what), std::string::npos) << result.error;
    }
}

TEST(PropertyListTest, HostileInputNeverCrashes)
{
    // Nesting far deeper than any table: refused, not a stack overflow.
    std::string deep;
    // A reader that calls itself for each level would need 100000 nested calls here, so the depth
    // has to be limited before the stack runs out.
    for (int i = 0; i < 100000; ++i) deep += "<array>";
    for (int i = 0; i < 100000; ++i) deep += "</array>";
    auto result = PropertyList::parse(deep, "deep.plist");
    EXPECT_FALSE(result.ok());
    EXPECT_NE(result.error.find("nesting too deep"), std::string::npos) << result.error;

    // Random bytes, and a good file with random bytes changed: an error that names the file,
    // or (rarely, for a harmless change) a value.
    const std::string good = plist("<dict><key>a</key><array><string>x</string><integer>1</integer></array></dict>");
    // The fixed seed makes the same inputs come up in each run, so a failing round can be
    // repeated.
    std::mt19937 rng(7);
    for (int round = 0; round < 300; ++round) {
        std::string bytes;
        // Even rounds use 0 to 255 random bytes, which mostly test the first steps of reading. Odd
        // rounds damage a good file, which gets further into the parser.
        if (round % 2 == 0) {
            bytes.resize(rng() % 256);
            for (char& c : bytes) c = static_cast<char>(rng() & 0xFF);
        } else {
            bytes = good;
            // The three positions may coincide and a new byte may equal the old one, so a round
            // can leave the file valid.
            for (int k = 0; k < 3; ++k) bytes[rng() % bytes.size()] = static_cast<char>(rng() & 0xFF);
        }
        auto r = PropertyList::parse(bytes, "fuzz.plist");
        // Success is accepted without looking at the value. A failure must still name the file and
        // leave the value null.
        if (!r.ok()) {
            EXPECT_EQ(r.error.rfind("fuzz.plist: ", 0), 0u) << r.error;
            EXPECT_TRUE(r.value.isNull());
        }
    }
}

// Unlike parse, which is given a name to report, readFile puts the path it was given in front of
// its errors.
TEST(PropertyListTest, ReadFileNamesThePathInEveryError)
{
    TempDir dir;
    std::string path = dir.file("SERIF.plist");
    writeBytes(path, "<plist>\n<dict>\n<key>1</key>\n</dict>\n</plist>\n");
    auto broken = PropertyList::readFile(path);
    EXPECT_EQ(broken.error, path + ": line 3, column 1: key \"1\" has no value");

    writeBytes(path, plist("<dict><key>1</key><string>いらっしゃい</string></dict>"));
    auto good = PropertyList::readFile(path);
    ASSERT_TRUE(good.ok()) << good.error;
    EXPECT_EQ(good.value["1"].asString(), "いらっしゃい");

    auto missing = PropertyList::readFile(dir.file("MISSING.plist"));
    // Only the start is compared, so text may follow "cannot be read".
    EXPECT_EQ(missing.error.rfind(dir.file("MISSING.plist") + ": cannot be read", 0), 0u) << missing.error;
    // A directory exists but is no file to read. It must end in an error that starts with its
    // path, and not in an empty list.
    auto folder = PropertyList::readFile(dir.path().string());
    EXPECT_EQ(folder.error.rfind(dir.path().string() + ": ", 0), 0u) << folder.error;
    EXPECT_FALSE(folder.ok());
}

// Writes a tree, parses the result and compares both through dump. The leaves are all text, so the
// test says nothing about whether a number is written as an integer or a string.
TEST(PropertyListTest, WrittenListsReadBackTheSame)
{
    Value::Dictionary record;
    // Markup characters and both kinds of quotes have to be escaped by the writer wherever XML
    // would read them as its own.
    record["NAME"] = Value("a & b < c > d \"q\" 's'");
    // A bare carriage return in the file would be read back as a line feed, as the test with
    // Windows line ends shows. This value survives only if the writer puts out carriage returns as
    // character references.
    record["LINES"] = Value("one\r\ntwo\rthree\n");
    // Outer white space belongs to the value, so neither the writer's layout nor the reader may
    // trim or add any.
    record["TABBED"] = Value("\t indented ");
    record["EMPTY"] = Value("");
    // Empty containers inside a list must come back as an empty array and an empty dictionary, not
    // as null or empty text.
    Value::Array list{Value("1"), Value(Value::Array{}), Value(Value::Dictionary{})};
    Value::Dictionary top;
    top["1"] = Value(record);
    top["LIST"] = Value(list);
    // Keys outside ASCII have to survive as well as values.
    top["ゆげみ"] = Value("具");
    Value original(top);

    std::string xml = PropertyList::write(original);
    auto back = PropertyList::parse(xml, "written.plist");
    // The written XML is printed on failure, since the place in the error refers to it.
    ASSERT_TRUE(back.ok()) << back.error << "\n" << xml;
    EXPECT_EQ(dump(back.value), dump(original));
}

}  // namespace
