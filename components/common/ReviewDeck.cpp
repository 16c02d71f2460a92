/*
 * Turns the learner's review file into a deck of items and back, and updates the items in memory
 * as they are met and answered. Meet and Answer change only the deck in memory, so a change lasts
 * only once Write has put the whole deck back in the file. Lines that give no item travel beside
 * the items, and Format puts them after the items. Gaps and due dates are counted in whole days,
 * while the scheduler decides how long an item may wait.
 */
#include "components/common/ReviewDeck.h"

#include "core/AutomationDate.h"
#include "platform/system/DurableFile.h"
#include "platform/system/FileContent.h"
#include "platform/system/Utf8Path.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace components {

namespace {

// Parse skips this line only when it matches in full. Once the wording changes, the header of an
// older file has too few fields for an item and is kept among the unread lines.
constexpr std::string_view kHeader =
    "# Words and phrases to review, one a line, fields split by tabs: text, meaning, lesson, met, "
    "difficulty, "
    "stability, last answer, due, answers, lapses, spaced answers. Dates count days since 30 December 1899; "
    "\"-\" is no memory yet.";
// Must equal the number of fields LineOf writes and ItemOf takes apart, or the deck could not read
// its own lines.
constexpr size_t kFields = 11;
constexpr std::string_view kNoMemory = "-";

// Drops the time of day, so that 45000.9 and 45001.1 lie one day apart although only a fifth of a
// day passed.
double DayOf(double date) {
    return std::floor(date);
}

// Text that cannot break the line's fields.
std::string FieldText(std::string_view text) {
    std::string field(text);
    std::ranges::replace_if(
        field, [](char c) { return c == '\t' || c == '\n' || c == '\r'; }, ' ');
    return field;
}

// Empty fields are kept, so n tabs give n + 1 fields. The views point into the line and live no
// longer than its text.
std::vector<std::string_view> SplitFields(std::string_view line) {
    std::vector<std::string_view> fields;
    size_t from = 0;
    for (size_t tab = line.find('\t'); tab != std::string_view::npos; tab = line.find('\t', from)) {
        fields.push_back(line.substr(from, tab - from));
        from = tab + 1;
    }
    fields.push_back(line.substr(from));
    return fields;
}

template <typename Number> std::optional<Number> NumberOf(std::string_view field) {
    Number value{};
    const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
    // The whole field has to be the number: "3x" stops before its end and is refused, as is an
    // empty field.
    if (error != std::errc() || end != field.data() + field.size())
        return std::nullopt;
    return value;
}

std::optional<double> DateOf(std::string_view field) {
    const std::optional<double> date = NumberOf<double>(field);
    // The number reader also accepts "inf" and "nan"; NaN would pass both range comparisons, so it
    // needs the finite test.
    if (!date || !std::isfinite(*date) || *date < core::kMinAutomationDate ||
        *date > core::kMaxAutomationDate)
        return std::nullopt;
    return date;
}

std::optional<int> CountOf(std::string_view field) {
    const std::optional<int> count = NumberOf<int>(field);
    if (!count || *count < 0)
        return std::nullopt;
    return count;
}

// The outer optional is empty when the fields are malformed, the inner one when the item has no
// memory yet. A single "-" beside a number is malformed, because both parts of a memory exist
// together.
std::optional<std::optional<MemoryState>> MemoryOf(std::string_view difficultyField,
                                                   std::string_view stabilityField) {
    if (difficultyField == kNoMemory && stabilityField == kNoMemory)
        return std::optional<MemoryState>();
    const std::optional<double> difficulty = NumberOf<double>(difficultyField);
    const std::optional<double> stability = NumberOf<double>(stabilityField);
    // The ranges are written as negated conditions so that NaN, which fails every comparison, is
    // refused too.
    if (!difficulty || !stability || !(*difficulty >= 1 && *difficulty <= 10) ||
        !(*stability > 0 && std::isfinite(*stability)))
        return std::nullopt;
    return std::optional<MemoryState>(MemoryState{*difficulty, *stability});
}

std::optional<ReviewItem> ItemOf(std::string_view line) {
    const std::vector<std::string_view> fields = SplitFields(line);
    // The text is the item's key and may not be empty; the meaning and the lesson may.
    if (fields.size() != kFields || fields[0].empty())
        return std::nullopt;
    const std::optional<double> met = DateOf(fields[3]);
    const std::optional<std::optional<MemoryState>> memory = MemoryOf(fields[4], fields[5]);
    const std::optional<double> last = DateOf(fields[6]);
    const std::optional<double> due = DateOf(fields[7]);
    const std::optional<int> answers = CountOf(fields[8]);
    const std::optional<int> lapses = CountOf(fields[9]);
    const std::optional<int> spaced = CountOf(fields[10]);
    if (!met || !memory || !last || !due || !answers || !lapses || !spaced)
        return std::nullopt;
    return ReviewItem{std::string(fields[0]),
                      std::string(fields[1]),
                      std::string(fields[2]),
                      *met,
                      *memory,
                      *last,
                      *due,
                      *answers,
                      *lapses,
                      *spaced};
}

std::string Number(double value) {
    char buffer[32];
    // Gives the shortest digits that read back as the same double, whatever the locale, so
    // repeated reading and writing does not shift dates or memory states.
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return error == std::errc() ? std::string(buffer, end) : std::string("0");
}

// The order of the fields has to stay that of ItemOf, which reads them by position.
std::string LineOf(const ReviewItem& item) {
    const std::string tab = "\t";
    return FieldText(item.Text) + tab + FieldText(item.Meaning) + tab + FieldText(item.LessonId) + tab +
           Number(item.Met) + tab + (item.Memory ? Number(item.Memory->Difficulty) : std::string(kNoMemory)) +
           tab + (item.Memory ? Number(item.Memory->Stability) : std::string(kNoMemory)) + tab +
           Number(item.LastAnswer) + tab + Number(item.Due) + tab + std::to_string(item.Answers) + tab +
           std::to_string(item.Lapses) + tab + std::to_string(item.SpacedAnswers);
}

} // namespace

ReviewDeck ReviewDeck::Read(const std::filesystem::path& file) {
    const std::optional<std::string> content = platform::system::ReadFileContent(file);
    return content ? Parse(*content) : ReviewDeck();
}

std::filesystem::path ReviewDeck::FileIn(const std::string& studentFolder) {
    return platform::system::PathFromUtf8(studentFolder + kFileName);
}

void ReviewDeck::Write(const std::filesystem::path& file) const {
    platform::system::WriteFileDurably(file, Format());
}

ReviewDeck ReviewDeck::Parse(std::string_view content) {
    ReviewDeck deck;
    size_t from = 0;
    while (from < content.size()) {
        size_t end = content.find('\n', from);
        // A last line without a line break still counts; from then passes the end and the loop
        // stops.
        if (end == std::string_view::npos)
            end = content.size();
        std::string_view line = content.substr(from, end - from);
        from = end + 1;
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        if (line.empty() || line == kHeader)
            continue;
        std::optional<ReviewItem> item = ItemOf(line);
        // The end of the list stands both for an unreadable line and for a new item, so the test
        // for a missing item has to come first below.
        const auto same =
            item ? std::ranges::find(deck.m_items, item->Text, &ReviewItem::Text) : deck.m_items.end();
        if (!item) {
            deck.m_unread.emplace_back(line);
        } else if (same == deck.m_items.end()) {
            deck.m_items.push_back(*item);
        } else {
            // Of two lines of one item the one answered last holds its state; the other stays a line.
            if (item->LastAnswer > same->LastAnswer)
                std::swap(*same, *item);
            // After a swap the older state is in item, so it is formatted afresh instead of taking
            // the line just read. With equal dates the earlier line wins. Format writes the loser
            // after the items, so the next read sets it aside again.
            deck.m_unread.push_back(LineOf(*item));
        }
    }
    return deck;
}

std::string ReviewDeck::Format() const {
    std::string content(kHeader);
    content += '\n';
    for (const ReviewItem& item : m_items)
        content += LineOf(item) + '\n';
    for (const std::string& line : m_unread)
        content += line + '\n';
    return content;
}

// The date met also goes in as the last answer, which lets Answer measure the first gap from the
// meeting. An item met at 45000.6 is due on 45001.
void ReviewDeck::Meet(std::string_view text, std::string_view meaning, std::string_view lessonId,
                      double date) {
    // The key is compared in its stored form: a text with a tab in it is kept with a space and
    // would otherwise be added again each time.
    if (Find(FieldText(text)) != nullptr)
        return;
    // Met, not yet answered: it is worth a look the next day.
    m_items.push_back({FieldText(text), FieldText(meaning), FieldText(lessonId), date, std::nullopt, date,
                       DayOf(date) + 1});
}

bool ReviewDeck::Answer(std::string_view text, Rating rating, double date, const ReviewScheduler& scheduler) {
    const auto item = std::ranges::find(m_items, FieldText(text), &ReviewItem::Text);
    if (item == m_items.end())
        return false;
    // Counted before LastAnswer is overwritten below; a date earlier than the last answer counts
    // as no days passed.
    const double elapsedDays = std::max(DayOf(date) - DayOf(item->LastAnswer), 0.0);
    item->Memory =
        item->Memory ? scheduler.Next(*item->Memory, elapsedDays, rating) : scheduler.First(rating);
    item->SpacedAnswers += elapsedDays >= 1 ? 1 : 0;
    // A wrong first answer is no lapse, as nothing had been recalled before. This has to run
    // before Answers is raised.
    item->Lapses += item->Answers > 0 && rating == Rating::Again ? 1 : 0;
    item->Answers += 1;
    item->LastAnswer = date;
    // Uses the stability just computed. A first answer rated Good on day 45000 gives 3.173 with
    // the default weights, so the item is due on 45003.
    item->Due = DayOf(date) + scheduler.IntervalDays(item->Memory->Stability);
    return true;
}

// The pointer leads into the deck's own list, so a later Meet that adds an item can leave it
// dangling.
const ReviewItem* ReviewDeck::Find(std::string_view text) const {
    const auto item = std::ranges::find(m_items, text, &ReviewItem::Text);
    return item == m_items.end() ? nullptr : &*item;
}

std::vector<ReviewItem> ReviewDeck::DueOn(double date) const {
    std::vector<ReviewItem> due;
    std::ranges::copy_if(m_items, std::back_inserter(due),
                         [&](const ReviewItem& item) { return DayOf(item.Due) <= DayOf(date); });
    // Items with the same due date stay in the order of the deck.
    std::ranges::stable_sort(due, {}, &ReviewItem::Due);
    return due;
}

std::vector<int> ReviewDeck::Forecast(double date, int days) const {
    std::vector<int> counts(static_cast<size_t>(std::max(days, 0)), 0);
    for (const ReviewItem& item : m_items) {
        // Overdue items fall on the first day. From 45010 over 7 days, an item due on 45008 counts
        // at 0 and one due on 45012 at 2, while one due on 45017 lies beyond the end.
        const double day = std::max(DayOf(item.Due) - DayOf(date), 0.0);
        if (day < static_cast<double>(counts.size()))
            ++counts[static_cast<size_t>(day)];
    }
    return counts;
}

} // namespace components
