#pragma once
// Changing the held solution by hand: adding, deleting and exchanging facilities, the best single
// exchange, every improving exchange, and improving exchanges kept within a number of changes
// from the starting solution. Each change returns the lines of the exchange form's message area
// (what it does to coverage, average distance and, with a cost per mile, total cost) and asks
// through the dialogs where the Exchange Facilities Form asks.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "locavant/problem/problem.h"
#include "locavant/problem/run_context.h"

namespace locavant {

using Messages = std::vector<std::string>;

// The best-exchange, all-exchanges and limited searches exist for these held models only.
bool Exchange_Searches_Offered(const Problem& p);

// A line of the facilities list: number, status word, coordinates and (with names) the name.
// The status word of the normal list is "FORCED  ", "LOCATION", "ALLOWED " or "EXCLUDED".
std::string Facility_Line(const Problem& p, int n);
// The nodes the two-site exchange lists: the closed ones ("EXCLUDED" when their status is not 0,
// else "ALLOWED ") while it waits for the node to add, the open ones ("FORCED  " or "LOCATION")
// while it waits for the node to drop.
std::vector<int> Closed_Nodes(const Problem& p);
std::vector<int> Open_Nodes(const Problem& p);
std::string Pick_Line(const Problem& p, int n, bool adding);

// The far-constant question of the form's activation; false when the user cancels.
bool Accept_Far_Constant(Problem& p, suite::Dialogs& dialogs);

// Adds a facility at node n (0: nothing selected).
Messages Add_Site(Problem& p, RunContext& ctx, int n);
// Deletes the facility at node n (0: nothing selected).
Messages Delete_Site(Problem& p, RunContext& ctx, int n);

// The steps of "&Exchange 2 Sites": the node to add, then the node to drop, which offers the
// exchange. A step refused by the user leaves it open (false); confirmed status changes stay.
bool Pick_Node_To_Add(Problem& p, suite::Dialogs& dialogs, int n);
bool Pick_Node_To_Drop(Problem& p, suite::Dialogs& dialogs, int n);

// An exchange the program proposes: drop one site for another, with what it saves in cost and
// distance and what it changes in coverage, and the message-area lines that say so.
struct ExchangeOffer {
  int drop = 0;
  int add = 0;
  Extended cost_saving = 0;
  Extended distance_saving = 0;
  Extended coverage_change = 0;
  Messages lines;
};
ExchangeOffer Hand_Exchange_Offer(Problem& p, int add, int drop);
// "&Find Best Exchange": the best single exchange of the held model, if one improves it.
std::optional<ExchangeOffer> Best_Exchange_Offer(Problem& p);
inline constexpr const char* kNoImprovingExchange =
    "No exchange was found that improves the solution.  Sorry....";
// Shows the offer's lines through `show`, asks "Do you want to make this change?" and makes the
// exchange on Yes; true when it was made.
bool Offer_Exchange(Problem& p, RunContext& ctx, const ExchangeOffer& offer,
                    const std::function<void(const Messages&)>& show);
// "&Try and Do All Subs.": improving exchanges until none is left; true when one was made.
bool Try_All_Exchanges(Problem& p, RunContext& ctx);

// The limit field's text checked against NUMB_OPEN: the limit, or 0 after the message.
int Read_Exchange_Limit(const Problem& p, suite::Dialogs& dialogs, const std::string& text);
// Improving exchanges that replace at most `limit` sites of the starting solution; returns the
// number of exchanges made.
int Limited_Exchanges(Problem& p, RunContext& ctx, int limit);

// Leaving the form: a changed solution becomes a manual one, evaluated by nearest assignment.
void Close_Exchange(Problem& p);

}  // namespace locavant
