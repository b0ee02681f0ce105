/*
 * Evaluates one build at every level from the minimum to the maximum, with each level's failures
 * recorded in a fresh sink that is dropped after that level.
 */
#include "model/analysis/Growth.h"

#include "model/FailureSink.h"

Growth EvaluateGrowth(const GameRecords& records, const Build& build) {
    Growth growth;
    Build atLevel = build;
    for (std::size_t i = 0; i < kGrowthLevels; ++i) {
        atLevel.level = GameLimits::kMinLevel + static_cast<std::int32_t>(i);
        RecordingFailureSink failures;
        growth[i] = Evaluate(records, atLevel, failures);
    }
    return growth;
}
