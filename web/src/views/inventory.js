// The six slots: a click sells the item in it. The total price is the core's.
import { byId, el, replaceChildren } from '../dom.js';
import { localName, t } from '../language.js';
import { unchangedSince } from './unchanged.js';

export class Inventory {
  constructor(session) {
    this.session = session;
  }

  render(state) {
    if (unchangedSince(this, state.build.items, state.stats?.items?.PriceTotal)) return;
    const price = state.stats?.items?.PriceTotal;
    byId('inventory-price').textContent = price === undefined ? '' : `(${price})`;
    byId('inventory-price').dataset.field = 'items.PriceTotal';
    // The desktop's caption of the inventory, as the model forms it, for the pointer that rests on the heading.
    byId('heading-inventory').title = state.texts?.inventory ?? '';
    // The session counts slots from 1, as the window's six do.
    replaceChildren(byId('slots'), state.build.items.map((sn, index) => {
      const slot = index + 1;
      const item = sn ? this.session.itemRecord(sn) : null;
      const name = item ? localName(item.name, item.nameEn) : t('emptySlot');
      return el('button', {
        type: 'button',
        class: 'slot',
        disabled: !item,
        dataset: { slot, sn },
        'aria-label': item ? `${t('sell')} ${name}` : `${t('slot')} ${slot}: ${name}`,
        title: item ? `${t('sell')} ${name}` : null,
        onclick: () => this.session.run((core) => core.sell(slot)),
      }, item ? el('img', { src: item.picture, alt: '', width: 40, height: 40 }) : null, el('span', { text: name }));
    }));
  }
}
