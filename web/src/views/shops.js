// The twelve shops and the goods of the one in front, with pictures and prices; a click buys into the first empty
// slot, as the session decides.
import { byId, el, replaceChildren } from '../dom.js';
import { localName, t } from '../language.js';
import { unchangedSince } from './unchanged.js';
import { frontButtons } from './front-buttons.js';

export class Shops {
  constructor(session) {
    this.session = session;
  }

  render(state) {
    if (unchangedSince(this, state.shop)) return;
    const { shops } = this.session.records;
    replaceChildren(byId('shops'), frontButtons(shops, {
      numberOf: (shop) => shop.shop,
      numberedLabel: 'shop',
      isFront: (shop) => shop.shop === state.shop,
      bringToFront: (shop) => this.session.run((core) => core.openShop(shop.shop)),
    }));
    const front = shops.find((shop) => shop.shop === state.shop);
    replaceChildren(byId('goods'), (front?.items ?? []).filter((item) => item.offered).map((item) => {
      const name = localName(item.name, item.nameEn);
      return el('button', {
        type: 'button',
        class: 'good',
        dataset: { shop: front.shop, place: item.place, sn: item.sn },
        'aria-label': `${t('buy')} ${name} ${item.price}`,
        title: item.text?.split('\r').join('\n') || null,  // the model breaks the tooltip's lines with "\r"
        onclick: () => this.session.run((core) => core.buy(front.shop, item.place)),
      }, el('img', { src: item.picture, alt: '', width: 40, height: 40, loading: 'lazy' }),
      el('span', { class: 'good-name', text: name }),
      el('span', { class: 'price', text: String(item.price) }));
    }));
  }
}
