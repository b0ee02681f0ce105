// A row of buttons for the taverns or the shops: the one in front pressed, each named in the page's language.
import { el } from '../dom.js';
import { localName } from '../language.js';

export function frontButtons(records, isFront, bringToFront) {
  return records.map((record) => el('button', {
    type: 'button',
    class: 'tab',
    'aria-pressed': String(isFront(record)),
    text: localName(record.name, record.nameEn),
    onclick: () => bringToFront(record),
  }));
}
