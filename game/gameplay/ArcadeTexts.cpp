/*
 * Picks the scene's words by exact, case-sensitive match on the language name; each row fills the
 * struct by position, so its five strings must stay in the order in which the fields are declared.
 */
#include "game/gameplay/ArcadeTexts.h"

namespace tw::game {

ArcadeTexts ArcadeTexts::forLanguage(const std::string& language) {
  if (language == "english") return {"Level", "Completed", "Time is out", "Not enough", "try again"};
  if (language == "polish") return {"Poziom", "Ukonczony", "Koniec czasu", "Zamalo", "jeszcze raz"};
  if (language == "german")
    return {"Ebene", "fertiggestellt", "Die Zeit ist aus", "Zu wenig", "versuchen Sie es erneut"};
  if (language == "spanish")
    return {"Nivel", "Terminado", "El tiempo esta fuera", "No es suficiente", "inténtalo de nuevo"};
  if (language == "italian") return {"Livello", "Completato", "Il tempo e fuori", "Non basta", "riprovare"};
  return {};
}

}  // namespace tw::game
