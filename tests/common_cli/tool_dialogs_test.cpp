#include "common/cli/tool_dialogs.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace {

using suite::MessageKind;
using suite::cli::ToolDialogs;

struct ShowCase {
  ToolDialogs::Show show;
  std::string out;
  std::string err;
};

// One warning, one information with a line break, a Yes/No and an OK/Cancel question: what
// each way of showing writes where, and that every message is kept whatever is shown.
TEST(ToolDialogs, EachWayOfShowingWritesWhereItSays) {
  // Tagged sends everything to err with its kind and any answer. Text sends information and the
  // confirmation to out, and warnings to err. Both turn \r into a line break.
  const ShowCase cases[] = {
      {ToolDialogs::Show::Nothing, "", ""},
      {ToolDialogs::Show::Tagged, "",
       "warning: Too far\ninformation: Done\nsecond line\nconfirmation: Abort? -> No\n"
       "warning: Go on? -> Cancel\n"},
      {ToolDialogs::Show::Text, "Done\nsecond line\nAbort?\n", "Too far\nGo on?\n"},
  };
  for (const ShowCase& c : cases) {
    std::ostringstream out, err;
    ToolDialogs dialogs(out, err, c.show);
    dialogs.Warning("Too far");
    dialogs.Information("Done\rsecond line");
    EXPECT_FALSE(dialogs.Ask_Yes_No(MessageKind::Confirmation, "Abort?"));
    EXPECT_FALSE(dialogs.Ask_Ok_Cancel(MessageKind::Warning, "Go on?"));
    EXPECT_FALSE(dialogs.Open_File_Name({}));
    EXPECT_FALSE(dialogs.Save_File_Name({}));
    EXPECT_EQ(out.str(), c.out);
    EXPECT_EQ(err.str(), c.err);
    // The two file choosers add no entry, so only the four messages are kept.
    ASSERT_EQ(dialogs.log.size(), 4u);
    EXPECT_EQ(dialogs.log[1],
              (suite::LoggedMessage{MessageKind::Information, "Done\rsecond line"}));
    EXPECT_EQ(suite::cli::Messages_Json(dialogs.log)[3].dump(),
              R"({"kind":"warning","text":"Go on?"})");
  }
}

TEST(ToolDialogs, WriteLogTagsEveryKeptMessage) {
  std::ostringstream out, err;
  ToolDialogs dialogs(out, err, ToolDialogs::Show::Nothing);
  dialogs.Error("Bad file\rline 3");
  dialogs.Ask_Yes_No(MessageKind::Confirmation, "Save?");
  dialogs.Write_Log();
  EXPECT_EQ(out.str(), "");
  // Write_Log writes to err even under Show::Nothing, and a question's entry carries no answer.
  EXPECT_EQ(err.str(), "error: Bad file\nline 3\nconfirmation: Save?\n");
}

}  // namespace
