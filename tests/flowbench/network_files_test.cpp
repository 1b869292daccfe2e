/*
 * Exercises loading and saving a network as two text files: a node file with one name per line,
 * and a link file whose header gives the link and node counts, followed by five integers per link.
 * Tests write raw files with CRLF line ends to temporary paths, load them with Load_Network, and
 * let RecordingDialogs capture the messages, beeps and file requests. The tests then check the
 * outcome, the dialog texts and the network that is left. Load_Procedure and Save_Procedure get
 * their file names and yes/no answers from lists prepared in the same RecordingDialogs.
 */
#include "flowbench/network_files.h"

#include <gtest/gtest.h>

#include <fstream>

#include "common/recording.h"
#include "common/text_file.h"
#include "fixture.h"

namespace {

using flowbench::LoadOutcome;
using flowbench::Network;

void Write_Raw(const std::string& path, const std::string& text) {
  // Binary mode writes the CRLF line ends exactly as given on any platform.
  std::ofstream(path, std::ios::binary) << text;
}

// A link file with the given header and `lines` copies of a valid link between nodes 1 and 2.
std::string Link_File(int links, int nodes, int lines) {
  // The header line has the link count, the node count and three zeros, the same form the saver
  // writes.
  std::string s = std::to_string(links) + " " + std::to_string(nodes) + " 0 0 0\r\n";
  // The lines alternate between 1 to 2 and 2 to 1, so each node is used as both an origin and a
  // destination.
  for (int k = 0; k < lines; ++k) s += (k % 2 ? "2 1 0 5 1\r\n" : "1 2 0 5 1\r\n");
  return s;
}

std::string Node_File(int nodes) {
  std::string s;
  for (int n = 1; n <= nodes; ++n) s += "N" + std::to_string(n) + "\r\n";
  return s;
}

struct Loaded {
  LoadOutcome outcome;
  Network net;
  suite::RecordingDialogs dialogs;
};

void Load(Loaded& r, const std::string& links, const std::string& nodes) {
  // Each call writes over the same T.LIN and T.NDE pair, so a later load sees only the newest
  // contents.
  const std::string lin = flowbench_test::Temp_Path("T.LIN"),
                    nde = flowbench_test::Temp_Path("T.NDE");
  Write_Raw(lin, links);
  Write_Raw(nde, nodes);
  r.outcome = flowbench::Load_Network(r.net, nde, lin, r.dialogs);
}

TEST(NetworkFiles, LimitsLoadAndOneMoreIsRefused) {
  struct Case {
    int links, nodes;
    LoadOutcome outcome;
    std::vector<std::string> messages;
  };
  // The limits are 5000 links and 1250 nodes. A header over either limit is refused, and when both
  // are over, both messages appear with the link message first.
  const Case cases[] = {
      {5000, 1250, LoadOutcome::Loaded, {}},
      {5001, 1250, LoadOutcome::Refused, {flowbench::kTooManyLinks}},
      {5000, 1251, LoadOutcome::Refused, {flowbench::kTooManyNodes}},
      {5001, 1251, LoadOutcome::Refused, {flowbench::kTooManyLinks, flowbench::kTooManyNodes}},
  };
  for (const Case& c : cases) {
    Loaded r;
    // Starting from a nonempty network shows that a refused load also leaves NodeCount and
    // LinkCount at 0.
    r.net.NodeCount = 3;  // whatever was there before goes
    Load(r, Link_File(c.links, c.nodes, c.links), Node_File(c.nodes));
    EXPECT_EQ(r.outcome, c.outcome) << c.links << " " << c.nodes;
    EXPECT_EQ(r.dialogs.Texts(), c.messages);
    EXPECT_EQ(r.net.LinkCount, c.outcome == LoadOutcome::Loaded ? c.links : 0);
    EXPECT_EQ(r.net.NodeCount, c.outcome == LoadOutcome::Loaded ? c.nodes : 0);
  }
}

TEST(NetworkFiles, NamesKeepTwelveCharactersWithoutLeadingBlanks) {
  Loaded r;
  // The header asks for 3 nodes, so the fourth line "extra" is never read. Leading blanks are
  // dropped and trailing ones kept, and "WAREHOUSE-NORTH-2" is cut to twelve characters. The
  // problem name is the file name without its extension.
  Load(r, "2 3\r\n1 2 0 5 1\r\n2 1 0 5 1\r\n", "   ABC\r\nWAREHOUSE-NORTH-2\r\nEND  \r\nextra\r\n");
  ASSERT_EQ(r.outcome, LoadOutcome::Loaded);
  EXPECT_EQ(r.net.Nodes[1].name, "ABC");
  EXPECT_EQ(r.net.Nodes[2].name, "WAREHOUSE-NO");
  EXPECT_EQ(r.net.Nodes[3].name, "END  ");
  EXPECT_EQ(r.net.ProblemName, "T");
}

TEST(NetworkFiles, IntegersAreFreeFormatAndTheRestOfALineIsSkipped) {
  Loaded r;
  // The reading goes as follows: the link count is 2 from line one, the node count is 2 from line
  // two, and the rest of that line (" 9 9 anything") is skipped. Link 1 takes 1 2 3 from line
  // three and 7 11 from line four, where the trailing text is skipped; link 2 is a normal line.
  Load(r, "  2\r\n 2 9 9 anything\r\n1\t2 3\r\n 7 11 trailing text\r\n2 1 0 7 -4\r\n",
       Node_File(2));
  ASSERT_EQ(r.outcome, LoadOutcome::Loaded);
  EXPECT_EQ(r.net.LinkCount, 2);
  const auto& l = r.net.Links[1];
  EXPECT_EQ((std::vector<int>{l.origin, l.destination, l.lowerBound, l.upperBound, l.unitCost}),
            (std::vector<int>{1, 2, 3, 7, 11}));
  EXPECT_EQ(r.net.Links[2].unitCost, -4);
}

TEST(NetworkFiles, BadFilesEmptyTheNetworkWithTheFatalMessage) {
  const std::string why_node =
      "Link 2 names node 3, which is not one of the nodes 1 to 2 of the file";
  struct Case {
    const char* what;
    std::string links, nodes;
    std::vector<std::string> messages;
  };
  // Each case fails differently: too few lines for the header's counts, a decimal value,
  // 2147483648 just past 32 bits, a node above the file's count, upper below lower, or a cost past
  // 100000000. A specific reason comes before kFatalReadError where the loader can give one.
  const std::vector<Case> cases = {
      {"empty link file", "", Node_File(2), {flowbench::kFatalReadError}},
      {"short link file", Link_File(3, 2, 2), Node_File(2), {flowbench::kFatalReadError}},
      {"short node file", Link_File(2, 2, 2), Node_File(1), {flowbench::kFatalReadError}},
      {"not a number",
       "2 2\r\n1 2 0 5.5 1\r\n2 1 0 5 1\r\n",
       Node_File(2),
       {flowbench::kFatalReadError}},
      {"beyond 32 bits",
       "1 2\r\n1 2 0 2147483648 1\r\n",
       Node_File(2),
       {flowbench::kFatalReadError}},
      {"node outside",
       "2 2\r\n1 2 0 5 1\r\n3 1 0 5 1\r\n",
       Node_File(2),
       {why_node, flowbench::kFatalReadError}},
      {"upper below lower",
       "2 2\r\n1 2 0 5 1\r\n2 1 6 5 1\r\n",
       Node_File(2),
       {"Link 2 has the bounds 6 to 5:\rbounds must lie within 0 to 2147483647, the lower not "
        "above the upper",
        flowbench::kFatalReadError}},
      {"cost too high",
       "2 2\r\n1 2 0 5 100000001\r\n2 1 0 5 1\r\n",
       Node_File(2),
       {"Link 1 has the unit cost 100000001:\runit costs must lie within -100000000 to 100000000",
        flowbench::kFatalReadError}},
  };
  for (const Case& c : cases) {
    Loaded r;
    Load(r, Link_File(2, 2, 2), Node_File(2));
    ASSERT_EQ(r.outcome, LoadOutcome::Loaded);
    // Loading a valid, unsaved network first lets each case show that a failure empties it and
    // clears DataUnsaved.
    r.net.DataUnsaved = true;
    Load(r, c.links, c.nodes);
    EXPECT_EQ(r.outcome, LoadOutcome::Failed) << c.what;
    EXPECT_EQ(r.dialogs.Texts(), c.messages) << c.what;
    EXPECT_EQ(r.dialogs.beeps, 1) << c.what;
    EXPECT_EQ(r.net.LinkCount + r.net.NodeCount, 0) << c.what;
    EXPECT_FALSE(r.net.DataUnsaved) << c.what;
  }
}

TEST(NetworkFiles, SavedFilesReadBackWithFlowsAndPotentialsZero) {
  // Bounds and costs sit at the ends of their allowed ranges, and "BETA  " has trailing blanks
  // that must survive the round trip.
  Network net = flowbench_test::Make_Network({"ALPHA", "BETA  ", "G"},
                                             {{1, 2, 0, 2147483647, -100000000},
                                              {2, 3, 2147483647, 2147483647, 100000000},
                                              {3, 1, 4, 9, 0}});
  // A nonzero flow and potential show that neither value is written: both read back as 0.
  net.Links[1].flow = 7;
  net.Nodes[2].potential = -3;
  net.DataUnsaved = true;
  suite::RecordingDialogs dialogs;
  const std::string nde = flowbench_test::Temp_Path("ROUND.NDE");
  // The link file path is the node file path with the extension changed to LIN.
  const std::string lin = flowbench::Link_File_For(nde);
  EXPECT_EQ(lin, flowbench_test::Temp_Path("ROUND.LIN"));
  ASSERT_TRUE(flowbench::Save_Network(net, nde, lin, dialogs));
  EXPECT_FALSE(net.DataUnsaved);
  // Numbers that fill their field keep a blank before them.
  const auto lines = suite::Read_Text_Lines(lin);
  ASSERT_TRUE(lines);
  // The fields are ten characters wide, so "3" has nine blanks before it; the header's last three
  // values are written as zeros.
  EXPECT_EQ((*lines)[0], "         3         3         0         0         0");
  EXPECT_EQ((*lines)[1], "         1         2         0 2147483647 -100000000");

  Network back;
  ASSERT_EQ(flowbench::Load_Network(back, nde, lin, dialogs), LoadOutcome::Loaded);
  ASSERT_EQ(back.NodeCount, 3);
  ASSERT_EQ(back.LinkCount, 3);
  for (int n = 1; n <= 3; ++n) EXPECT_EQ(back.Nodes[n].name, net.Nodes[n].name);
  for (int k = 1; k <= 3; ++k) {
    const auto &a = back.Links[k], &b = net.Links[k];
    EXPECT_EQ((std::vector<int>{a.origin, a.destination, a.lowerBound, a.upperBound, a.unitCost}),
              (std::vector<int>{b.origin, b.destination, b.lowerBound, b.upperBound, b.unitCost}));
  }
  EXPECT_EQ(back.Links[1].flow, 0);
  EXPECT_EQ(back.Nodes[2].potential, 0);
  EXPECT_EQ(back.ProblemName, "ROUND");
}

TEST(NetworkFiles, AFailedWriteKeepsTheOldFilesAndTheUnsavedFlag) {
  Network net = flowbench_test::Make_Network({"A", "B"}, {{1, 2, 0, 5, 1}, {2, 1, 0, 5, 1}});
  net.DataUnsaved = true;
  const std::string nde = flowbench_test::Temp_Path("KEEP.NDE"),
                    lin = flowbench_test::Temp_Path("KEEP.LIN");
  Write_Raw(nde, "old nodes");
  Write_Raw(lin, "old links");
  suite::RecordingDialogs dialogs;
  suite::WriteFaults faults;
  // The write fails after 12 bytes. Save_Network must report kWriteFailed with one beep, leave
  // both old files as they were, and keep DataUnsaved set.
  faults.fail_after_bytes = 12;
  EXPECT_FALSE(flowbench::Save_Network(net, nde, lin, dialogs, &faults));
  EXPECT_EQ(dialogs.Texts(), (std::vector<std::string>{flowbench::kWriteFailed}));
  EXPECT_EQ(dialogs.beeps, 1);
  EXPECT_TRUE(net.DataUnsaved);
  EXPECT_EQ(suite::Read_Text_Lines(lin)->front(), "old links");
  EXPECT_EQ(suite::Read_Text_Lines(nde)->front(), "old nodes");
}

TEST(NetworkFiles, LoadProcedureFindsTheLinkFileBesideTheNodeFile) {
  const std::string nde = flowbench_test::Temp_Path("NET.NDE");
  Write_Raw(nde, Node_File(2));
  Write_Raw(flowbench_test::Temp_Path("NET.LIN"), Link_File(2, 2, 2));
  Network net;
  net.ResultsUnshown = true;
  suite::RecordingDialogs dialogs;
  dialogs.answers = {false};  // the continue question: No keeps the network
  // With ResultsUnshown set, the load first asks kContinueQuestion with a beep; answering No
  // cancels before any file dialog is shown.
  EXPECT_EQ(flowbench::Load_Procedure(net, dialogs), LoadOutcome::Cancelled);
  EXPECT_EQ(dialogs.Texts(), (std::vector<std::string>{flowbench::kContinueQuestion}));
  EXPECT_EQ(dialogs.beeps, 1);

  dialogs.answers = {true};
  // The missing file gives a message and a second node-file request. NET.LIN is then found beside
  // NET.NDE without a link dialog, and a successful load clears ResultsUnshown.
  dialogs.file_names = {flowbench_test::Temp_Path("MISSING.NDE"), nde};
  EXPECT_EQ(flowbench::Load_Procedure(net, dialogs), LoadOutcome::Loaded);
  EXPECT_EQ(dialogs.file_requests.size(), 2u);  // the node dialog twice, no link dialog
  EXPECT_EQ(dialogs.file_requests[0].title, "Input the name of the file with the NODE information");
  EXPECT_TRUE(dialogs.Saw("File [" + flowbench_test::Temp_Path("MISSING.NDE") +
                          "] does not exist... Try again."));
  EXPECT_EQ(net.ProblemName, "NET");
  EXPECT_EQ(net.LinkCount, 2);
  EXPECT_FALSE(net.ResultsUnshown);
}

TEST(NetworkFiles, SaveProcedureAsksBeforeReplacingAndStopsWithoutAName) {
  Network net = flowbench_test::Make_Network({"A", "B"}, {{1, 2, 0, 5, 1}, {2, 1, 0, 5, 1}});
  suite::RecordingDialogs dialogs;
  // No file names are prepared, so the node-file request gives none and the save stops with
  // kFilesNotSaved.
  EXPECT_FALSE(flowbench::Save_Procedure(net, dialogs));  // cancelled
  EXPECT_EQ(dialogs.Texts(), (std::vector<std::string>{flowbench::kFilesNotSaved}));

  const std::string nde = flowbench_test::Temp_Path("SAVE.NDE"),
                    lin = flowbench_test::Temp_Path("SAVE.LIN");
  Write_Raw(lin, "old");
  dialogs.log.clear();
  // The link file already exists, so the replace question appears once, and the prepared true
  // answers it.
  dialogs.file_names = {nde, lin};  // the node file, then the link file (which exists)
  dialogs.answers = {true};         // replace it
  net.DataUnsaved = true;
  EXPECT_TRUE(flowbench::Save_Procedure(net, dialogs));
  EXPECT_EQ(dialogs.Texts(),
            (std::vector<std::string>{"File [" + lin + "] exists.... Do you want to replace it?"}));
  EXPECT_EQ(dialogs.file_requests.back().title,
            "Specify the file in which to store the LINK information");
  EXPECT_FALSE(net.DataUnsaved);
  // The saved node file has one line per node, two here.
  EXPECT_EQ(suite::Read_Text_Lines(nde)->size(), 2u);
}

}  // namespace
