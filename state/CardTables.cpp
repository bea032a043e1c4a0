/*
 * Builds the 52-card deck in suit rows, so index 0 holds the heart ace and index 51 the club two.
 */
#include "state/CardTables.h"

Deck FullDeck() {
    Deck deck;
    const char suits[] = {'H', 'S', 'D', 'C'};
    int i = 0;
    for (char suit : suits) {
        for (int value = 14; value >= 2; --value) deck[i++] = CCard(RankChar(value), suit);
    }
    return deck;
}
