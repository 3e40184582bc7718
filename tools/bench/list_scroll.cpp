/*
 * Times scrolling of the game's recycling list with 50 and with 10,000 rows, over the running
 * game. MeasureListScrolling builds one ListPage and lets both lengths scroll on it by turns, each
 * filling its own FrameTimes, whose means become the result. The page's row signal fills each row
 * with board-like text and counts it, and Scroll uses that count to prove that rows really were
 * recycled.
 */
#include "bench/list_scroll.h"

#include <fmt/format.h>

#include <stdexcept>
#include <string>
#include <string_view>

#include "bench/measures.h"
#include "engine/scene/object_template.h"
#include "engine/text/text.h"
#include "engine/ui/scroll_view.h"
#include "play/driver.h"
#include "ui/widgets/virtual_list/ui_list.h"

namespace kelvario::Bench {
namespace {

constexpr int kShortList = 50;
constexpr int kLongList = 10'000;
constexpr float kUnitsPerFrame = 60;

// The leaderboard's own row, and how it is filled from its index: rank, name and score, as the board fills it.
constexpr std::string_view kRowTemplate = "Activity/Event/EventRankItem";

// Labels that the row lacks are skipped, but one that is found must carry a Text, as the component
// is used unchecked.
void FillRow(int index, SceneObject& row) {
    const auto write = [&row](std::string_view path, const std::string& text) {
        if (SceneObject* label = row.Find(path)) {
            label->GetComponent<Text>()->SetText(text);
        }
    };
    write("Rank", std::to_string(index + 1));
    // Spreads the names so that neighbouring rows differ in text and length: index 0 gives 7919,
    // index 12 gives 102947 % 100000 = 2947.
    write("Name", fmt::format("Viewer {}", 7919 * (index + 1) % 100'000));
    write("Score", std::to_string((kLongList - index) * 1'250));
}

// A page over everything that the game shows.
std::string PageText() {
    return fmt::format(R"(<Object name="ListBench" stretch="0">
  <Canvas order="13000"/>
  <Object name="Backdrop" stretch="-120"><Image solid="true" color="#f4ecff" raycast="true"/></Object>
  <Piece from="{}" name="Row" active="false"/>
  <Object name="Viewport" stretch="60 160 60 160">
    <ScrollView content="Rows"/>
    <RectMask/>
    <Object name="Rows" anchor="top" pivot="0.5 1" size="900 0">
      <FitContent height="true"/>
      <UIList row="Row" rows="Holder"/>
      <VirtualVerticalLayoutGroup spacing="12"/>
      <Object name="Holder" stretch="0"/>
    </Object>
  </Object>
</Object>)",
                       kRowTemplate);
}

class ListPage final {
public:
    explicit ListPage(Driver& game)
        : m_Game(game), m_Page(Instantiate(*ObjectTemplate::FromText(PageText(), "the benchmark's list"))) {
        m_List = m_Page.GetComponentInChildren<UIList>();
        // Connected before the first InitListView, so that no row appears unfilled or uncounted.
        m_List->OnItemCreated.Connect({}, [this](int index, SceneObject& row) {
            FillRow(index, row);
            ++m_RowsShown;
        });
    }
    ~ListPage() { m_Page.Destroy(); }
    ListPage(const ListPage&) = delete;
    ListPage& operator=(const ListPage&) = delete;

    // From the top, down to the end and back as often as the frames take.
    void Scroll(int rows, const std::function<void()>& draw, int frames, FrameTimes& times) {
        // The page is reused, so movement and position left by the previous stretch are cleared
        // first. The untimed frame then lets the layout settle, because the height read below
        // depends on it.
        m_List->InitListView(rows);
        ScrollView& view = *m_List->ScrollRect();
        view.StopMovement();
        view.SetContentAnchoredPosition({});
        m_Game.RunFrame();
        const float range = view.Content()->Height() - view.Viewport().Height();
        float position = 0;
        float step = kUnitsPerFrame;
        // Taken after that frame, so rows shown by the setup alone do not satisfy the check at the
        // end.
        const int shownBefore = m_RowsShown;
        times.Run(frames, [&](int) {
            // Turns round before a step would leave the range: with a range of 100 the positions
            // run 60, 0, 60, 0.
            if (position + step > range || position + step < 0) {
                step = -step;
            }
            position += step;
            view.SetContentAnchoredPosition({0, position});
            m_Game.RunFrame();
            draw();
        });
        if (m_RowsShown == shownBefore) {
            throw std::runtime_error(fmt::format("the list of {} rows showed no new row while it scrolled", rows));
        }
    }

private:
    Driver& m_Game;
    SceneObject& m_Page;
    UIList* m_List = nullptr;
    int m_RowsShown = 0;
};

}  // namespace

ListFigures MeasureListScrolling(Driver& game, const std::function<void()>& draw, int frames, int rounds) {
    FrameTimes shortList;
    FrameTimes longList;
    {
        // The inner block destroys the page before the last frame runs, which belongs to neither
        // list's times.
        ListPage page(game);
        for (int round = 0; round < rounds; ++round) {
            page.Scroll(kShortList, draw, frames, shortList);
            page.Scroll(kLongList, draw, frames, longList);
        }
    }
    game.RunFrame();
    return {shortList.Mean(), longList.Mean()};
}

}  // namespace kelvario::Bench
