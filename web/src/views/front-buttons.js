// A row of buttons for the taverns or the shops: the one in front pressed, each named in the page's language. A
// record the core sends without a name is called by its number ("酒馆 3"), never left as an empty button.
import { el } from '../dom.js';
import { localName, t } from '../language.js';

// hintOf gives a button's tooltip, as the desktop's tavern buttons have one.
export function frontButtons(records, { numberOf, numberedLabel, isFront, bringToFront, hintOf = () => null }) {
  return records.map((record) => el('button', {
    type: 'button',
    class: 'tab',
    'aria-pressed': String(isFront(record)),
    title: hintOf(record) || null,
    text: localName(record.name, record.nameEn) || `${t(numberedLabel)} ${numberOf(record)}`,
    onclick: () => bringToFront(record),
  }));
}
