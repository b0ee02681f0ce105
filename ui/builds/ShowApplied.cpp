/*
 * The first overload writes each of the six extras as a plain number and hands over to the second,
 * which applies the build and redraws only when the session accepts it.
 */
#include "ui/builds/ShowApplied.h"

#include "model/session/ShownSession.h"
#include "ui/windows/Unit1.h"

CommandResult ShowApplied(TForm1& form, const Build& build) {
    std::array<std::string, 6> plain;
    for (std::size_t i = 0; i < plain.size(); ++i) plain[i] = std::to_string(build.extras[i]);
    return ShowApplied(form, build, plain);
}

CommandResult ShowApplied(TForm1& form, const Build& build,
                          const std::array<std::string, 6>& extraTexts) {
    // The snapshot is taken before apply so that showSessionChange can compare the old state with
    // the new one.
    const Session::Snapshot before = ShownSession().snapshot();
    CommandResult result = ShownSession().apply(build);
    if (result) form.showSessionChange(before, extraTexts);
    return result;
}
