/*
 * Fills the end panel from the current round's numbers as it opens, or leaves it untouched without
 * a GameManager.
 */
#include "game/round_result.h"

#include "game/game_manager.h"

namespace Pelko {

void RoundResult::OnEnable() {
    const Ref<GameManager>& round = GameManager::Instance();
    if (!round)
        return;
    // HightScore still holds the best from the round's start; equalling it is no record.
    const bool isRecord = round->score > round->HightScore;
    scoreText->text = std::to_string(round->score);
    bestText->text = std::to_string(std::max(round->score, round->HightScore));
    if (newBest)
        newBest->SetActive(isRecord);
}

} // namespace Pelko
